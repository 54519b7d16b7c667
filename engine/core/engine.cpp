/*
 * Builds the engine's core state and delivers problem reports.
 */
#include "engine/core/engine.hpp"

#include <iostream>

#include "engine/core/scene.hpp"

namespace eng {

// Members initialise in declaration order, so options_ is ready before random_.
Engine::Engine(EngineOptions options) : options_(std::move(options)), random_(options_.seed) {}

// Deleting scene_ needs Scene complete here.
Engine::~Engine() = default;

void Engine::report(const std::string& message) {
  last_report_ = message;
  if (on_report)
    on_report(message);
  else
    std::cerr << message << "\n";
}

}  // namespace eng

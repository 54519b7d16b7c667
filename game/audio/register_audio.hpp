/*
 * Declares the audio registration; a forward declaration of ClassRegistry is enough for a
 * reference.
 */
#pragma once
namespace eng {
class ClassRegistry;
}
namespace game {
void register_audio_classes(eng::ClassRegistry& r);  // game/audio/register_audio.cpp
}

/*
 * Declares the registration call; the forward declaration spares includers the registry header.
 */
#pragma once
namespace eng {
class ClassRegistry;
}
namespace game {
void register_share_classes(eng::ClassRegistry& r);  // game/share/register_share.cpp
}

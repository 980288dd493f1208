#pragma once

namespace platform {
class GameObject;
}

// The players' animation clips by name. Every clip plays in the mode that
// stops all others; an object without an animation component plays nothing.
namespace clips {
bool IsPlaying(platform::GameObject* go, const char* clip);
void Play(platform::GameObject* go, const char* clip);
void SetSpeed(platform::GameObject* go, const char* clip, float speed);
}  // namespace clips

#pragma once
// A menu scene's quit dialogue: it silences the game while it asks, and
// closing it (or leaving the scene with it open) brings back the volume it
// found, so neither the music nor the effects stay off behind it.
namespace platform {
class GameObject;
}

namespace QuitDialogue {

// Shown if it was hidden in the hierarchy, hidden otherwise; true when now shown.
bool Toggle(platform::GameObject* dialog);
// Hides it and gives back the volume it found; nothing when it was not open.
void Close(platform::GameObject* dialog);
// The scene goes away with the dialogue open: the volume comes back.
void Forget();

}  // namespace QuitDialogue

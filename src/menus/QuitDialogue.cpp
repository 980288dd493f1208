#include "menus/QuitDialogue.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

using namespace platform;

namespace QuitDialogue {
namespace {
// The volume before the dialogue silenced the game; negative while it is closed.
float gFound = -1;

void Restore() {
  if (gFound >= 0) AudioListener::setVolume(gFound);
  gFound = -1;
}
}  // namespace

bool Toggle(GameObject* dialog) {
  if (!dialog) return false;
  bool show = !dialog->activeInHierarchy();
  dialog->SetActive(show);
  if (show) {
    if (gFound < 0) gFound = AudioListener::volume();
    AudioListener::setVolume(0);
  } else {
    Restore();
  }
  return show;
}

void Close(GameObject* dialog) {
  if (dialog) dialog->SetActive(false);
  Restore();
}

void Forget() { Restore(); }

}  // namespace QuitDialogue

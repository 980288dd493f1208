#pragma once
#include "opponents/AI_MidfielderScript.h"
#include "platform/core/Sequence.h"
#include "throwins/FoulHandler.h"

// A computer midfielder's throw-in. The scene names the side's thrower
// (player1) and three team-mates, all midfielders: the thrower throws at
// once to one of them chosen at random; they take up spots around the
// throw, and stand back from a human throw.
class OpponentFoulHandler : public FoulHandler {
 public:
  platform::Ref<AI_MidfielderScript> playerScript;
  platform::Ref<platform::Transform> player1, player2, player3, player4;

  platform::Sequence PassTheBall();

  void Start() override;
  void Update() override;

 protected:
  platform::Component* FieldScript() const override { return playerScript.get(); }

 private:
  void Throw();
  void TakeUpSpot();
  platform::Transform* Receiver(int index) const;
};

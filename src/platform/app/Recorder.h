#pragma once
// `--record FILE`: everything fed to the input during a run (touches, keys,
// the joystick and the axes, from the window, the input file or a module
// such as the bot), each stamped with the real time of the frame that took
// it, with the run's seed, screen size, clock start and every frame's time
// step. `--input FILE` plays it back headless to the same state.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/input/Input.h"

namespace platform {

class Recorder {
 public:
  void start(unsigned long long seed, int width, int height, const std::string& clock);
  // Called first thing in a frame's input step, with the frame's real time:
  // events fed between frames (the window's) belong to this frame.
  void beginFrame(double realtime);
  void endFrame(float dt);  // after the frame: its time step
  nlohmann::json recording() const;
  bool write(const std::string& file, std::string* error) const;

 private:
  void heard(const InputFeed::FedEvent& e);
  nlohmann::json header_;
  nlohmann::json events_ = nlohmann::json::array();
  std::vector<nlohmann::json> waiting_;  // fed between frames, stamped when the next frame starts
  std::vector<std::pair<long, float>> steps_;  // runs of equal time steps
  Vector2 lastJoystick_{0}, lastAxes_{0};  // the input's values at the start
  bool inFrame_ = false;
  double realtime_ = 0;
};

}  // namespace platform

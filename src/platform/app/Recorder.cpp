/*
 * Turns what the input feed reports into a JSON recording. start() hooks a listener; from then on
 * heard() converts each event and either stamps it with the current frame's time or, between
 * endFrame() and beginFrame(), parks it in waiting_ until the next frame supplies one. endFrame()
 * counts the frame's time step, and recording() joins header, steps and events into one document.
 */
#include "platform/app/Recorder.h"

#include <cmath>
#include <fstream>

namespace platform {
using nlohmann::json;

namespace {
json EventJson(const InputFeed::FedEvent& e) {
  using K = InputFeed::FedEvent::Kind;
  switch (e.kind) {
    case K::TouchDown: return {{"touch", "began"}, {"id", e.id}, {"x", e.x}, {"y", e.y}};
    case K::TouchMove: return {{"touch", "moved"}, {"id", e.id}, {"x", e.x}, {"y", e.y}};
    case K::TouchUp: return {{"touch", "ended"}, {"id", e.id}, {"x", e.x}, {"y", e.y}};
    case K::TouchCancel: return {{"touch", "canceled"}, {"id", e.id}};
    case K::KeyDown: return {{"key", "down"}, {"name", e.key}};
    case K::KeyUp: return {{"key", "up"}, {"name", e.key}};
    case K::Axes: return {{"axes", {e.x, e.y}}};
    case K::Joystick: return {{"joystick", {e.x, e.y}}};
  }
  return json::object();
}
}  // namespace

void Recorder::start(unsigned long long seed, int width, int height, const std::string& clock) {
  header_ = {{"seed", seed}, {"screen", {width, height}}, {"clock", clock}};
  // The lambda holds a bare pointer to this recorder, so it has to stay alive and in place while
  // the feed can still call it.
  InputFeed::SetListener([this](const InputFeed::FedEvent& e) { heard(e); });
}

void Recorder::heard(const InputFeed::FedEvent& e) {
  using K = InputFeed::FedEvent::Kind;
  // The input ignores what is not finite, and a stick or axes value holds
  // until the next: neither needs a line.
  if (!std::isfinite(e.x) || !std::isfinite(e.y)) return;
  if (e.kind == K::Joystick || e.kind == K::Axes) {
    // Both start at zero, so a first value of (0, 0) counts as unchanged and is dropped.
    Vector2& last = e.kind == K::Joystick ? lastJoystick_ : lastAxes_;
    if (last == Vector2(e.x, e.y)) return;
    last = Vector2(e.x, e.y);
  }
  json j = EventJson(e);
  if (!inFrame_) {
    waiting_.push_back(std::move(j));
    return;
  }
  j["t"] = realtime_;
  events_.push_back(std::move(j));
}

void Recorder::beginFrame(double realtime) {
  realtime_ = realtime;
  inFrame_ = true;
  // Parked events go in ahead of those fed during the frame, which keeps the list in order of
  // arrival.
  for (json& j : waiting_) {
    j["t"] = realtime_;
    events_.push_back(std::move(j));
  }
  waiting_.clear();
}

void Recorder::endFrame(float dt) {
  inFrame_ = false;
  // Compared exactly: three frames of 0.5 and then one of 0.25 become [[3, 0.5], [1, 0.25]].
  if (!steps_.empty() && steps_.back().second == dt) ++steps_.back().first;
  else steps_.push_back({1, dt});
}

json Recorder::recording() const {
  json doc = header_;
  json steps = json::array();
  for (const auto& [n, dt] : steps_) steps.push_back({n, dt});
  doc["steps"] = steps;
  doc["events"] = events_;
  return doc;
}

bool Recorder::write(const std::string& file, std::string* error) const {
  std::ofstream out(file);
  if (out) out << recording().dump() << "\n";
  if (!out) *error = "cannot write the recording " + file;
  return static_cast<bool>(out);
}

}  // namespace platform

#include "platform/app/Options.h"

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/core/TextValues.h"


namespace platform {
namespace {

// NAME=x,y,z
bool ParseNamedVector(const std::string& s, NamedVector* out) {
  auto eq = s.rfind('=');
  if (eq == std::string::npos || eq == 0) return false;
  out->name = s.substr(0, eq);
  return ParseVector3(s.substr(eq + 1), out->value);
}

}  // namespace

std::string UsageText() {
  return R"(usage: pitchside [options]
  (no options)                 play in a window, from the start-up scene
  --headless                   no window or sound device; fixed frame time
  --dt SECONDS                 frame time (headless default 1/60); in a window,
                               each drawn frame steps by it (repeatable recordings)
  --scene NAME|FILE.json       start in this scene (a build-list name or a scene file)
  --seconds S                  stop after S seconds of real time (frames x dt headless)
  --frames N                   stop after N frames
  --seed N                     seed every random draw (runs repeat exactly)
  --data-dir DIR               where the settings store and logs live
  --input FILE                 timed input events to inject (see the README)
  --autoplay                   a bot plays the human side through the same inputs a person uses
  --set Class.field=VALUE      set a match-state field or class-wide flag before the first frame
  --place NAME=x,y,z           move the first object of that name before the first frame
  --push NAME=vx,vy,vz         give that object's rigid body this velocity on the first physics step
  --ads fill|nofill|fail       how the local ad networks answer (default fill)
  --quick-half                 one match-clock tick per frame
  --clock YYYY-MM-DDTHH:MM:SS  the local time the clock service starts from
  --dump FILE|-                at the end, write the state as JSON
  --trace FILE [--every N]     every N frames (default 30), one JSON line of state
  --screenshot FILE --at T     save a PNG at real time T (windowed or under Xvfb)
  --help                       this text
)";
}

bool ParseOptions(int argc, char** argv, Options* o, std::string* error) {
  auto fail = [&](const std::string& msg) {
    *error = msg;
    return false;
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o->help = true;
    } else if (a == "--headless") {
      o->headless = true;
    } else if (a == "--autoplay") {
      o->autoplay = true;
    } else if (a == "--quick-half") {
      o->quickHalf = true;
    } else if (a == "--dt") {
      if (!value(&v) || !ParseFloat(v, o->dt) || o->dt <= 0 || o->dt > 1) return fail("--dt needs seconds in (0, 1]");
      o->fixedDt = true;
    } else if (a == "--scene") {
      if (!value(&o->scene) || o->scene.empty()) return fail("--scene needs a scene name or file");
    } else if (a == "--seconds") {
      float s;
      if (!value(&v) || !ParseFloat(v, s) || s < 0) return fail("--seconds needs a number of seconds");
      o->seconds = s;
    } else if (a == "--frames") {
      long n;
      if (!value(&v) || !ParseLong(v, n) || n < 0) return fail("--frames needs a whole number");
      o->frames = n;
    } else if (a == "--seed") {
      long n;
      if (!value(&v) || !ParseLong(v, n) || n < 0) return fail("--seed needs a whole number");
      o->seed = static_cast<unsigned long long>(n);
    } else if (a == "--data-dir") {
      if (!value(&o->dataDir) || o->dataDir.empty()) return fail("--data-dir needs a directory");
    } else if (a == "--input") {
      if (!value(&o->inputFile)) return fail("--input needs a file");
    } else if (a == "--set") {
      if (!value(&v) || v.find('=') == std::string::npos) return fail("--set needs Class.field=VALUE");
      o->sets.push_back(v);
    } else if (a == "--place" || a == "--push") {
      NamedVector nv;
      if (!value(&v) || !ParseNamedVector(v, &nv)) return fail(a + " needs NAME=x,y,z");
      (a == "--place" ? o->places : o->pushes).push_back(nv);
    } else if (a == "--ads") {
      if (!value(&o->ads) || (o->ads != "fill" && o->ads != "nofill" && o->ads != "fail"))
        return fail("--ads takes fill, nofill or fail");
    } else if (a == "--clock") {
      if (!value(&o->clock)) return fail("--clock needs YYYY-MM-DDTHH:MM:SS");
    } else if (a == "--dump") {
      if (!value(&o->dumpFile) || o->dumpFile.empty()) return fail("--dump needs a file or -");
    } else if (a == "--trace") {
      if (!value(&o->traceFile) || o->traceFile.empty()) return fail("--trace needs a file");
    } else if (a == "--every") {
      long n;
      if (!value(&v) || !ParseLong(v, n) || n < 1 || n > 1000000) return fail("--every needs a whole number of frames");
      o->traceEvery = static_cast<int>(n);
    } else if (a == "--screenshot") {
      if (!value(&o->screenshotFile) || o->screenshotFile.empty()) return fail("--screenshot needs a file");
    } else if (a == "--at") {
      if (!value(&v) || !ParseFloat(v, o->screenshotAt) || o->screenshotAt < 0) return fail("--at needs seconds");
    } else {
      // Quoted as JSON, so a newline or a stray byte in it cannot break the one line.
      return fail("unknown option " + nlohmann::json(EscapeInvalidUtf8(a)).dump() + " (see --help)");
    }
  }
  return true;
}

}  // namespace platform

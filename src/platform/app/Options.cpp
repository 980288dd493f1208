/*
 * Turns the command line into an Options, and prints the help from the same descriptions. The
 * engine's options sit in a fixed table whose entries check and store their own values; other code
 * adds its options through AddOption, and their values are kept as text under the option's name.
 * ParseOptions looks in the table first, then among the added ones, and stops at the first
 * argument it can't accept. Options must therefore be added before ParseOptions or UsageText runs.
 */
#include "platform/app/Options.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/core/TextValues.h"

namespace platform {
namespace {

// NAME=x,y,z
bool ParseNamedVector(const std::string& s, NamedVector* out) {
  // Splits at the last '=', so a name may contain one: "A=B=1,2,3" gives the name "A=B" and the
  // value "1,2,3". An empty name is refused.
  auto eq = s.rfind('=');
  if (eq == std::string::npos || eq == 0) return false;
  out->name = s.substr(0, eq);
  return ParseVector3(s.substr(eq + 1), out->value);
}

// One engine option: its value's name in --help (empty: a flag), its help
// lines, and what it does with the value; false refuses it with `needs`.
struct EngineOption {
  const char* name;
  const char* valueName;
  const char* help;
  const char* needs;
  bool (*take)(const std::string& value, Options& o);
};

// Both ends are inclusive, so --dt passes 1e-9 as its low end to keep 0 out. A refused value
// leaves out untouched.
bool Float(const std::string& v, float& out, float low, float high) {
  float f;
  if (!ParseFloat(v, f) || f < low || f > high) return false;
  out = f;
  return true;
}
// Accepts 0 as well; an option that can't use 0 must refuse it itself, as --every does.
bool Count(const std::string& v, long& out, long high) {
  long n;
  if (!ParseLong(v, n) || n < 0 || n > high) return false;
  out = n;
  return true;
}
// Stores before it tests, so a refused empty value still overwrites out.
bool NonEmpty(const std::string& v, std::string& out) {
  out = v;
  return !v.empty();
}
constexpr long kMaxLong = 0x7fffffffffffffffL;

// Help lists the entries in this order. In "check && (assign, true)" the assignment runs only once
// the check has passed, and the comma makes the whole expression true whatever was assigned. The
// flags return the true they have just stored, so their empty "needs" text is never shown.
const EngineOption kEngineOptions[] = {
    {"--headless", "", "no window or sound device; fixed frame time", "",
     [](const std::string&, Options& o) { return o.headless = true; }},
    {"--dt", "SECONDS",
     "frame time (headless default 1/60); in a window,\n"
     "each drawn frame steps by it (repeatable recordings)",
     "--dt needs seconds in (0, 1]",
     [](const std::string& v, Options& o) { return Float(v, o.dt, 1e-9f, 1) && (o.fixedDt = true); }},
    {"--scene", "NAME|FILE.json", "start in this scene (a build-list name or a scene file)",
     "--scene needs a scene name or file", [](const std::string& v, Options& o) { return NonEmpty(v, o.scene); }},
    {"--seconds", "S", "stop after S seconds of real time (frames x dt headless)",
     "--seconds needs a number of seconds",
     [](const std::string& v, Options& o) {
       float s;  // a float's digits are plenty; the sum it is compared with is a double
       return Float(v, s, 0, 1e30f) && (o.seconds = s, true);
     }},
    {"--frames", "N", "stop after N frames", "--frames needs a whole number",
     [](const std::string& v, Options& o) {
       long n;
       return Count(v, n, kMaxLong) && (o.frames = n, true);
     }},
    {"--seed", "N", "seed every random draw (runs repeat exactly)", "--seed needs a whole number",
     [](const std::string& v, Options& o) {
       long n;
       return Count(v, n, kMaxLong) && (o.seed = static_cast<unsigned long long>(n), true);
     }},
    {"--data-dir", "DIR", "where the settings store and logs live", "--data-dir needs a directory",
     [](const std::string& v, Options& o) { return NonEmpty(v, o.dataDir); }},
    {"--input", "FILE", "timed input events to inject (see the README)", "--input needs a file",
     [](const std::string& v, Options& o) { return (o.inputFile = v, true); }},
    {"--set", "Class.field=VALUE", "set a match-state field or class-wide flag before the first frame",
     "--set needs Class.field=VALUE",
     [](const std::string& v, Options& o) {
       // Only the '=' is checked here; class, field and value are not. Each --set is appended, so
       // several can be given and they keep their order.
       if (v.find('=') == std::string::npos) return false;
       o.sets.push_back(v);
       return true;
     }},
    {"--place", "NAME=x,y,z", "move the first object of that name before the first frame",
     "--place needs NAME=x,y,z",
     [](const std::string& v, Options& o) {
       NamedVector nv;
       return ParseNamedVector(v, &nv) && (o.places.push_back(nv), true);
     }},
    {"--push", "NAME=vx,vy,vz", "give that object's rigid body this velocity on the first physics step",
     "--push needs NAME=x,y,z",
     [](const std::string& v, Options& o) {
       NamedVector nv;
       return ParseNamedVector(v, &nv) && (o.pushes.push_back(nv), true);
     }},
    {"--clock", "YYYY-MM-DDTHH:MM:SS", "the local time the clock service starts from",
     "--clock needs YYYY-MM-DDTHH:MM:SS", [](const std::string& v, Options& o) { return (o.clock = v, true); }},
    {"--dump", "FILE|-", "at the end, write the state as JSON", "--dump needs a file or -",
     [](const std::string& v, Options& o) { return NonEmpty(v, o.dumpFile); }},
    {"--trace", "FILE", "every N frames (--every N, default 30), one JSON line of state", "--trace needs a file",
     [](const std::string& v, Options& o) { return NonEmpty(v, o.traceFile); }},
    {"--every", "N", "the trace's N", "--every needs a whole number of frames",
     [](const std::string& v, Options& o) {
       // Count would let 0 through, and an interval needs at least one frame. The upper limit fits
       // an int, so the cast loses nothing.
       long n;
       return Count(v, n, 1000000) && n >= 1 && (o.traceEvery = static_cast<int>(n), true);
     }},
    {"--record", "FILE", "at the end, write the run's input, seed and frame times as an input file",
     "--record needs a file", [](const std::string& v, Options& o) { return NonEmpty(v, o.recordFile); }},
    {"--screenshot", "FILE", "save a PNG at real time T (--at T; windowed or under Xvfb); repeatable",
     "--screenshot needs a file",
     [](const std::string& v, Options& o) {
       if (v.empty()) return false;
       // Takes the time from an --at given earlier, if one is waiting. Otherwise the shot is
       // marked untimed, which lets a following --at fill it in.
       o.screenshots.push_back({v, o.pendingAt.value_or(0), o.pendingAt.has_value()});
       // Used up, or the next screenshot would take the same time.
       o.pendingAt.reset();
       return true;
     }},
    {"--at", "T", "when the screenshot is taken, in real seconds", "--at needs seconds",
     [](const std::string& v, Options& o) {
       float t;
       if (!Float(v, t, 0, 1e30f)) return false;
       // --at works on either side of its screenshot. It completes the last one if that has no
       // time yet, and otherwise waits for the next: "--screenshot a --at 1 --at 2 --screenshot b"
       // gives a the time 1 and b the time 2.
       if (!o.screenshots.empty() && !o.screenshots.back().timed) o.screenshots.back() = {o.screenshots.back().file, t, true};
       else o.pendingAt = t;
       return true;
     }},
    {"--size", "WxH", "the window's size in pixels (headless: the screen's); default 1280x720",
     "--size needs WIDTHxHEIGHT, each 64 to 8192",
     [](const std::string& v, Options& o) {
       int w = 0, h = 0;
       char x = 0, rest = 0;
       // The fourth conversion is there to catch trailing text. "1280x720" fills three fields and
       // passes, "1280x720p" fills four and "1280" only one, so both are refused.
       if (std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x') return false;
       if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
       o.size = std::make_pair(w, h);
       return true;
     }},
    {"--help", "", "this text", "", [](const std::string&, Options& o) { return o.help = true; }},
};

// Built on first use, so AddOption works from another file's static initialiser, whichever file is
// initialised first.
std::vector<AddedOption>& Added() {
  static std::vector<AddedOption> added;
  return added;
}

// Matches the whole argument, so a value must be an argument of its own: "--dt=0.1" is an unknown
// option.
const EngineOption* FindEngine(const std::string& name) {
  for (const EngineOption& e : kEngineOptions)
    if (name == e.name) return &e;
  return nullptr;
}
// The pointer refers into the vector and holds only until the next AddOption, which may move the
// elements.
const AddedOption* FindAdded(const std::string& name) {
  for (const AddedOption& a : Added())
    if (name == a.name) return &a;
  return nullptr;
}

// "  --name VALUE   help", the help's later lines indented to its column.
void UsageLine(std::string* out, const std::string& name, const std::string& valueName, const std::string& help) {
  constexpr size_t kColumn = 31;
  std::string head = "  " + name + (valueName.empty() ? "" : " " + valueName);
  // Pads a short head to the help column and gives a long one a single space. "  --dt SECONDS" has
  // 14 characters and grows to 31; a head of 31 becomes 32, which pushes its first help line one
  // to the right.
  head.resize(std::max(kColumn, head.size() + 1), ' ');
  std::string body;
  for (char c : help) body += c == '\n' ? "\n" + std::string(kColumn, ' ') : std::string(1, c);
  *out += head + body + "\n";
}

}  // namespace

// Adding a name again replaces the earlier entry in place, so help shows it once, at its first
// position.
void AddOption(AddedOption option) {
  for (AddedOption& a : Added())
    if (a.name == option.name) {
      a = std::move(option);
      return;
    }
  Added().push_back(std::move(option));
}

std::string UsageText() {
  std::string out = "usage: pitchside [options]\n";
  UsageLine(&out, "(no options)", "", "play in a window, from the start-up scene");
  for (const EngineOption& e : kEngineOptions) UsageLine(&out, e.name, e.valueName, e.help);
  for (const AddedOption& a : Added()) UsageLine(&out, a.name, a.valueName, a.help);
  return out;
}

// Fills *o as it goes, so after false it still holds what the earlier arguments set. --help is
// stored like any other flag and doesn't end the parse: a bad option after it is still an error.
bool ParseOptions(int argc, char** argv, Options* o, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i] == std::string("-h") ? "--help" : argv[i];
    const EngineOption* engine = FindEngine(a);
    const AddedOption* added = engine ? nullptr : FindAdded(a);
    if (!engine && !added) {
      // Quoted as JSON, so a newline or a stray byte in it cannot break the one line.
      *error = "unknown option " + nlohmann::json(EscapeInvalidUtf8(a)).dump() + " (see --help)";
      return false;
    }
    // An empty value name marks a flag in both kinds of option, and a flag leaves the next
    // argument alone.
    const bool takesValue = engine ? *engine->valueName != '\0' : !added->valueName.empty();
    std::string value;
    if (takesValue) {
      if (i + 1 >= argc) {
        *error = engine ? std::string(engine->needs) : a + " needs " + added->valueName;
        return false;
      }
      // The next argument is taken whatever it looks like: "--scene --headless" asks for a scene
      // called "--headless".
      value = argv[++i];
    }
    if (engine) {
      if (!engine->take(value, *o)) {
        *error = engine->needs;
        return false;
      }
      continue;
    }
    // The check writes its own message to error. An option without a check accepts any value.
    if (added->check && !added->check(value, error)) return false;
    // The last use of an added option wins, unlike --set, --place and --push, which collect every
    // use.
    o->added[a] = value;
  }
  return true;
}

}  // namespace platform

/*
 * Reads the ad settings from a JSON file, all or nothing. ReadAdsSettings parses the file and
 * hands it to Read, which checks it section by section with Str, Ids and Network. The first fault
 * is thrown as a Bad that names the key, and ReadAdsSettings turns it into the default settings in
 * test mode plus one error text. Values are gathered in a local object first, so the caller
 * doesn't get half a file.
 */
#include "ads/AdsSettings.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

using nlohmann::json;

AdIds FallbackTestIds() {
  // Filled by position, in the same order as in Ids below, so a reordered AdIds must be followed
  // in both places.
  return {"pitchside-test/banner", "pitchside-test/banner", "pitchside-test/interstitial",
          "pitchside-test/rewarded", "pitchside-test/app-open", "pitchside-test-game"};
}

namespace {
struct Bad {
  std::string what;
};

std::string Str(const json& j, const char* key, const std::string& where, bool required = true) {
  if (!j.contains(key)) {
    if (required) throw Bad{where + key + ": missing"};
    return "";
  }
  // Types are checked before converting because the library's own exceptions aren't a Bad and
  // would escape the handler in ReadAdsSettings.
  if (!j[key].is_string()) throw Bad{where + key + ": expected a string"};
  return j[key];
}

AdIds Ids(const json& j, const std::string& where) {
  if (!j.is_object()) throw Bad{where + ": expected an object of ids"};
  std::string w = where + ".";
  return {Str(j, "BannerId", w), Str(j, "RectBannerId", w), Str(j, "InterstitialId", w),
          Str(j, "kestroRewardedVideo", w), Str(j, "OpenID", w), Str(j, "orvaneid", w)};
}

platform::ads::Behaviour Network(const json& j, const std::string& where) {
  // Starts from the defaults, so a network that gives only one of the two keys keeps the default
  // for the other.
  platform::ads::Behaviour b;
  if (!j.is_object()) throw Bad{where + ": expected {\"answer\", \"latency\"}"};
  if (j.contains("answer")) {
    if (!j["answer"].is_string() || !platform::ads::ParseAnswer(j["answer"], &b.answer))
      throw Bad{where + ".answer: expected fill, nofill, fail or null"};
  }
  if (j.contains("latency")) {
    // Both ends are allowed: 0 and 30 pass, 30.5 doesn't.
    if (!j["latency"].is_number() || !std::isfinite(j["latency"].get<double>()) || j["latency"].get<double>() < 0 ||
        j["latency"].get<double>() > 30)
      throw Bad{where + ".latency: expected seconds from 0 to 30"};
    b.latency = j["latency"].get<float>();
  }
  return b;
}

void Read(const json& doc, AdsSettings* s) {
  if (!doc.is_object()) throw Bad{"expected an object"};
  if (!doc.contains("istest") || !doc["istest"].is_boolean()) throw Bad{"istest: expected true or false"};
  s->istest = doc["istest"];
  // A missing section becomes a null value, which Ids rejects as not being an object, so both sets
  // of ids are required even when istest is false.
  s->ids = Ids(doc.value("ids", json()), "ids");
  s->test = Ids(doc.value("test", json()), "test");
  if (doc.contains("placements")) {
    const json& p = doc["placements"];
    if (!p.is_object()) throw Bad{"placements: expected {\"interstitial\", \"rewarded\"}"};
    s->interstitialPlacement = Str(p, "interstitial", "placements.");
    s->rewardedPlacement = Str(p, "rewarded", "placements.");
  }
  if (doc.contains("keyword")) s->keyword = Str(doc, "keyword", "");
  // The reference keeps the temporary returned by value() alive to the end of the function. A
  // missing list arrives as null and fails the array test.
  const json& devices = doc.value("testDevices", json());
  if (!devices.is_array() || devices.size() != 2) throw Bad{"testDevices: expected two hashed device ids"};
  for (auto& d : devices) {
    if (!d.is_string()) throw Bad{"testDevices: expected two hashed device ids"};
    s->testDevices.push_back(d);
  }
  if (doc.contains("houseAds")) {
    if (!doc["houseAds"].is_array()) throw Bad{"houseAds: expected a list"};
    for (size_t n = 0; n < doc["houseAds"].size(); ++n) {
      const json& h = doc["houseAds"][n];
      // The index goes into the message: a second entry without art is reported as
      // "houseAds[1].art: missing".
      std::string w = "houseAds[" + std::to_string(n) + "].";
      if (!h.is_object()) throw Bad{w + ": expected {\"art\", \"headline\", \"link\"}"};
      // Only the link may be left out, and is then empty; a link that isn't a string is still an
      // error.
      HouseAd ad{Str(h, "art", w), Str(h, "headline", w), Str(h, "link", w, false)};
      if (ad.art != "modes" && ad.art != "teams" && ad.art != "cup") throw Bad{w + "art: expected modes, teams or cup"};
      s->houseAds.push_back(ad);
    }
  }
  if (doc.contains("networks")) {
    const json& n = doc["networks"];
    if (!n.is_object()) throw Bad{"networks: expected {\"first\", \"second\"}"};
    if (n.contains("first")) s->first = Network(n["first"], "networks.first");
    if (n.contains("second")) s->second = Network(n["second"], "networks.second");
  }
  if (doc.contains("rewardedSeconds")) {
    const json& r = doc["rewardedSeconds"];
    if (!r.is_number() || !(r.get<double>() >= 1 && r.get<double>() <= 60))
      throw Bad{"rewardedSeconds: expected seconds from 1 to 60"};
    s->rewardedSeconds = r.get<float>();
  }
  if (doc.contains("initRetries")) {
    const json& r = doc["initRetries"];
    // A number written as 3.0 is refused, since the parser stores it as a floating-point value.
    if (!r.is_number_integer() || r.get<int>() < 0 || r.get<int>() > 100)
      throw Bad{"initRetries: expected a whole number from 0 to 100"};
    s->initRetries = r.get<int>();
  }
}
}  // namespace

bool ReadAdsSettings(const std::string& path, AdsSettings* out, std::string* error) {
  // Replaces the whole output, so nothing the caller had there before survives a failed read.
  auto fallback = [&](const std::string& why) {
    *out = AdsSettings{};
    out->istest = true;
    out->ids = out->test = FallbackTestIds();
    *error = path + ": " + why + "; ads run in test mode";
    return false;
  };
  std::ifstream in(path);
  if (!in) return fallback("cannot read the ads settings file");
  // The last argument turns parse exceptions off; broken text gives a discarded value, tested
  // next.
  json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded()) return fallback("not valid JSON");
  AdsSettings s;
  try {
    Read(doc, &s);
  } catch (const Bad& b) {
    return fallback(b.what);
  }
  *out = std::move(s);
  return true;
}

#include "app/driver.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/headless/headless_sound_player.h"
#include "platform/headless/headless_url_opener.h"

namespace chestsim {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxFrames = 1'000'000;
constexpr double kMaxWaitSeconds = 3600;

// Commands a usage error names.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Splits off the first word; `s` keeps what follows it, leading blanks removed.
std::string_view NextWord(std::string_view& s) {
  s = Trim(s);
  std::size_t end = 0;
  while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
  const std::string_view word = s.substr(0, end);
  s.remove_prefix(end);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return word;
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (*first == '+') {
    ++first;  // from_chars takes no plus sign; a sign after it is no number
    if (first == last || *first == '-') return false;
  }
  const auto [ptr, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && ptr == last;
}

// A float as the shortest decimal that reads back as the same float (not its double widening).
Json FloatJson(float f) {
  if (!std::isfinite(f)) return nullptr;
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, f);
  double d = 0;
  std::from_chars(buf, res.ptr, d);
  return d;
}

const char* KindName(ElementKind kind) {
  switch (kind) {
    case ElementKind::Image: return "image";
    case ElementKind::Text: return "text";
    case ElementKind::Panel: return "panel";
  }
  return "element";
}

Json ElementJson(const UiElement& e) {
  Json j;
  j["name"] = e.Name();
  j["kind"] = KindName(e.Kind());
  j["shown"] = e.IsActive();
  j["visible"] = e.EffectivelyShown();
  j["button"] = e.HasButton();
  if (const auto* image = dynamic_cast<const UiImage*>(&e)) {
    j["picture"] = image->GetSprite() != nullptr ? Json(image->GetSprite()->Path()) : Json(nullptr);
    j["scale"] = FloatJson(image->ScaleX());
  } else if (const auto* text = dynamic_cast<const UiText*>(&e)) {
    j["text"] = text->Text();
  }
  return j;
}

Json Fail(std::string_view message) {
  Json j;
  j["ok"] = false;
  j["error"] = message;
  return j;
}

std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

Driver::Driver(AppOptions options) : options_(std::move(options)), runtime_(std::make_unique<AppRuntime>(options_)) {}

Driver::~Driver() = default;

AppRuntime& Driver::Runtime() {
  if (runtime_ == nullptr) throw std::runtime_error("the app is not running");
  return *runtime_;
}

std::string Driver::Execute(std::string_view line) {
  std::string_view rest = Trim(line);
  if (rest.empty() || rest.front() == '#') return {};
  const std::string_view verb = NextWord(rest);
  const std::string_view tail = rest;
  std::vector<std::string_view> args;
  for (std::string_view scan = rest; !Trim(scan).empty();) args.push_back(NextWord(scan));
  try {
    return Run(verb, args, tail);
  } catch (const std::exception& e) {
    return Dump(Fail(e.what()));
  }
}

bool Driver::DoTap(std::string_view name, std::string& error, bool& failed) {
  const TapResult result = Runtime().Host().Tap(name, &error);
  failed = result == TapResult::Failed;
  return result != TapResult::Refused;
}

void Driver::DoFrame() { Runtime().Frame(); }

bool Driver::DoExtra(std::string_view, const std::vector<std::string_view>&, std::string&) { return false; }

void Driver::Restart() {
  runtime_.reset();  // ends the app, committing the store
  ++starts_;
  runtime_ = std::make_unique<AppRuntime>(options_);
}

std::string Driver::Run(std::string_view verb, const std::vector<std::string_view>& args, std::string_view rest) {
  Json answer;
  answer["ok"] = true;
  const auto usage = [&](std::string_view text) { throw UsageError("usage: " + std::string(text)); };

  if (verb == "quit") {
    if (!args.empty()) usage("quit");
    quit_ = true;
  } else if (verb == "restart") {
    if (!args.empty()) usage("restart");
    Restart();
  } else if (verb == "tap") {
    if (args.size() != 1) usage("tap NAME");
    std::string error;
    bool failed = false;
    if (!DoTap(args[0], error, failed)) return Dump(Fail(error));
    if (failed) answer["failed"] = true;
  } else if (verb == "frame") {
    int n = 1;
    if (args.size() > 1 || (args.size() == 1 && (!ParseNumber(args[0], n) || n < 0 || n > kMaxFrames))) {
      usage("frame [N], N from 0 to 1000000");
    }
    for (int i = 0; i < n; ++i) DoFrame();
    answer["frames"] = n;
  } else if (verb == "wait") {
    double seconds = 0;
    if (args.size() != 1 || !ParseNumber(args[0], seconds) || !std::isfinite(seconds) || seconds < 0 ||
        seconds > kMaxWaitSeconds) {
      usage("wait SECONDS, from 0 to 3600");
    }
    const double start = Runtime().Host().Time();
    int frames = 0;
    // Same slack as the host's routine waits: 60 frames make one second.
    while (Runtime().Host().Time() - start + 1e-5 < seconds) {
      DoFrame();
      ++frames;
    }
    answer["frames"] = frames;
  } else if (verb == "get") {
    if (args.empty()) usage("get NAME...");
    Scene* scene = Runtime().Host().Current();
    Json elements = Json::array();
    for (std::string_view name : args) {
      const UiElement* e = scene != nullptr ? scene->Find(name) : nullptr;
      if (e == nullptr) return Dump(Fail("no element " + std::string(name)));
      elements.push_back(ElementJson(*e));
    }
    answer["elements"] = std::move(elements);
  } else if (verb == "dump") {
    if (!args.empty()) usage("dump");
    Scene* scene = Runtime().Host().Current();
    Json elements = Json::array();
    if (scene != nullptr) {
      for (const auto& e : scene->Elements()) elements.push_back(ElementJson(*e));
    }
    answer["scene"] = scene != nullptr ? Json(scene->Name()) : Json(nullptr);
    answer["elements"] = std::move(elements);
  } else if (verb == "scene") {
    if (!args.empty()) usage("scene");
    Scene* scene = Runtime().Host().Current();
    answer["scene"] = scene != nullptr ? Json(scene->Name()) : Json(nullptr);
  } else if (verb == "sounds") {
    if (!args.empty()) usage("sounds");
    auto* player = dynamic_cast<HeadlessSoundPlayer*>(&Runtime().Sound());
    if (player == nullptr) return Dump(Fail("this backend does not record sounds"));
    answer["sounds"] = player->TakePlayed();
  } else if (verb == "urls") {
    if (!args.empty()) usage("urls");
    auto* opener = dynamic_cast<HeadlessUrlOpener*>(&Runtime().Urls());
    if (opener == nullptr) return Dump(Fail("this backend does not record links"));
    answer["urls"] = opener->Opened();
  } else if (verb == "store") {
    if (!args.empty()) usage("store");
    Json entries = Json::array();
    for (const auto& [key, value] : Runtime().Store().Entries()) {
      Json entry;
      entry["key"] = key;
      if (const auto* i = std::get_if<std::int32_t>(&value)) {
        entry["type"] = "int";
        entry["value"] = *i;
      } else if (const auto* f = std::get_if<float>(&value)) {
        entry["type"] = "float";
        entry["value"] = FloatJson(*f);
      } else {
        entry["type"] = "string";
        entry["value"] = std::get<std::string>(value);
      }
      entries.push_back(std::move(entry));
    }
    answer["store"] = std::move(entries);
  } else if (verb == "ads") {
    SimulatedAdService& ads = Runtime().Ads();
    using Mode = SimulatedAdService::Mode;
    if (args.size() == 1 && args[0] == "log") {
      answer["log"] = ads.TakeLog();
    } else if (args.size() == 2 && args[0] == "interstitial" && (args[1] == "ready" || args[1] == "never")) {
      ads.SetInterstitialMode(args[1] == "ready" ? Mode::Ready : Mode::Never);
    } else if (args.size() == 2 && args[0] == "rewarded" &&
               (args[1] == "ready" || args[1] == "never" || args[1] == "early-close")) {
      ads.SetRewardedMode(args[1] == "ready" ? Mode::Ready : args[1] == "never" ? Mode::Never : Mode::EarlyClose);
    } else {
      usage("ads interstitial ready|never, ads rewarded ready|never|early-close, ads log");
    }
  } else if (verb == "pref") {
    std::string_view tail = rest;
    const std::string_view key = NextWord(tail);
    const std::string_view type = NextWord(tail);
    const std::string_view value = tail;  // the rest of the line; may hold blanks
    PreferenceStore& store = Runtime().Store();
    if (key.empty()) usage("pref KEY int|float|string VALUE");
    if (type == "int") {
      std::int32_t i = 0;
      if (!ParseNumber(value, i)) usage("pref KEY int VALUE, VALUE a 32-bit integer");
      store.SetInt(key, i);
    } else if (type == "float") {
      float f = 0;
      if (!ParseNumber(value, f) || !std::isfinite(f)) usage("pref KEY float VALUE, VALUE a finite number");
      store.SetFloat(key, f);
    } else if (type == "string") {
      store.SetString(key, value);
    } else {
      usage("pref KEY int|float|string VALUE");
    }
    store.Commit();
  } else {
    std::string fields;
    if (!DoExtra(verb, args, fields)) return Dump(Fail("unknown command " + std::string(verb)));
    std::string text = Dump(answer);
    if (!fields.empty()) text.insert(text.size() - 1, "," + fields);
    return text;
  }
  return Dump(answer);
}

}  // namespace chestsim

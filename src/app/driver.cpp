/*
 * Turns one text line at a time into a JSON answer by way of a table of verbs and handlers that
 * the constructor fills. Execute splits the line, finds the row and runs its handler, which fills
 * in the answer or throws; an exception becomes an error answer. Handlers reach the app through
 * Runtime(), so they work on whichever runtime is current after a restart. Taps and frames pass
 * through the virtual DoTap and DoFrame, which lets a derived driver change how they happen while
 * the table stays the same.
 */
#include "app/driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/headless/headless_sound_player.h"
#include "platform/headless/headless_url_opener.h"

namespace chestsim {

namespace {

using Json = Driver::Json;

// These limits bound how long a single command can run: at 60 frames a second, the longest wait
// comes to about 216,000 frames.
constexpr int kMaxFrames = 1'000'000;
constexpr double kMaxWaitSeconds = 3600;

// Commands a usage error names.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string_view Trim(std::string_view s) {
  // The carriage return counts as blank because getline leaves it on the lines of a script with
  // CRLF endings.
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

// Succeeds only when the whole text is a number that fits T: "12" and "+12" parse, while "12x",
// "+-5" and, for an int32, "2147483648" do not. No blanks are skipped, so callers pass trimmed
// text.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  // Must come before the look at *first below, which needs at least one character.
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
    j["scale"] = Driver::FloatJson(image->ScaleX());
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

// Dumps without indentation, so the answer stays on one line. Bytes that are not valid UTF-8 are
// replaced; the default handler would throw, and Execute also calls this from its catch block,
// where an exception would escape.
std::string Text(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json SceneName(const Scene* scene) { return scene != nullptr ? Json(scene->Name()) : Json(nullptr); }

}  // namespace

// Goes through the shortest decimal text: 0.1f becomes "0.1" and then the double 0.1, where a
// plain conversion would print as 0.10000000149011612.
Json Driver::FloatJson(float f) {
  if (!std::isfinite(f)) return nullptr;
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, f);
  double d = 0;
  std::from_chars(buf, res.ptr, d);
  return d;
}

void Driver::Call::Usage(std::string_view text) const {
  throw UsageError("usage: " + std::string(text.empty() ? usage : text));
}

void Driver::Call::NoArgs() const {
  if (!args.empty()) Usage();
}

Driver::Driver(AppOptions options) : Driver(std::move(options), Notices::OnStderr) {}

// options_ is declared before runtime_ and so is ready when the runtime takes its copy; the driver
// keeps its own for later restarts.
Driver::Driver(AppOptions options, Notices notices)
    : options_(std::move(options)), runtime_(std::make_unique<AppRuntime>(options_)), notices_(notices) {
  NoticesSaid();
  commands_ = {
      {"quit", "quit",
       [this](Call& c) {
         c.NoArgs();
         quit_ = true;
       }},
      {"restart", "restart",
       [this](Call& c) {
         c.NoArgs();
         Restart();
       }},
      {"tap", "tap NAME",
       [this](Call& c) {
         if (c.args.size() != 1) c.Usage();
         std::string error;
         bool failed = false;
         if (!DoTap(c.args[0], error, failed)) throw std::runtime_error(error);
         // A tap whose handler failed was still delivered, so the answer keeps "ok":true and adds
         // "failed"; only a refused tap is an error.
         if (failed) c.answer["failed"] = true;
       }},
      {"frame", "frame [N], N from 0 to 1000000",
       [this](Call& c) {
         int n = 1;
         // Without an argument n keeps its 1. With one, the range is tested only after a
         // successful parse.
         if (c.args.size() > 1 || (c.args.size() == 1 && (!ParseNumber(c.args[0], n) || n < 0 || n > kMaxFrames)))
           c.Usage();
         for (int i = 0; i < n; ++i) DoFrame();
         c.answer["frames"] = n;
       }},
      {"wait", "wait SECONDS, from 0 to 3600",
       [this](Call& c) {
         double seconds = 0;
         if (c.args.size() != 1 || !ParseNumber(c.args[0], seconds) || !std::isfinite(seconds) || seconds < 0 ||
             seconds > kMaxWaitSeconds) {
           c.Usage();
         }
         // Measures against the host's clock rather than a computed frame count: "wait 0.5" runs
         // 30 frames, and "wait 0" runs none.
         const double start = Runtime().Host().Time();
         int frames = 0;
         // Same slack as the host's routine waits: 60 frames make one second.
         while (Runtime().Host().Time() - start + 1e-5 < seconds) {
           DoFrame();
           ++frames;
         }
         c.answer["frames"] = frames;
       }},
      {"get", "get NAME...", [this](Call& c) { Get(c); }},
      {"dump", "dump", [this](Call& c) { Dump(c); }},
      {"scene", "scene",
       [this](Call& c) {
         c.NoArgs();
         c.answer["scene"] = SceneName(Runtime().Host().Current());
       }},
      {"sounds", "sounds",
       [this](Call& c) {
         c.NoArgs();
         auto* player = dynamic_cast<HeadlessSoundPlayer*>(&Runtime().Sound());
         if (player == nullptr) throw std::runtime_error("this backend does not record sounds");
         c.answer["sounds"] = player->TakePlayed();
       }},
      {"urls", "urls",
       [this](Call& c) {
         c.NoArgs();
         auto* opener = dynamic_cast<HeadlessUrlOpener*>(&Runtime().Urls());
         if (opener == nullptr) throw std::runtime_error("this backend does not record links");
         c.answer["urls"] = opener->Opened();
       }},
      {"store", "store [KEY...]", [this](Call& c) { Store(c); }},
      {"ads", "ads interstitial ready|never, ads rewarded ready|never|early-close, ads log",
       [this](Call& c) { Ads(c); }},
      {"pref", "pref KEY int|float|string VALUE", [this](Call& c) { Pref(c); }},
  };
}

Driver::~Driver() = default;

// The pointer is null only after a restart whose new runtime threw while starting. Handlers call
// this instead of using runtime_, so their command then fails with a message.
AppRuntime& Driver::Runtime() {
  if (runtime_ == nullptr) throw std::runtime_error("the app is not running");
  return *runtime_;
}

void Driver::AddCommand(Command command) { commands_.push_back(std::move(command)); }

std::string Driver::Execute(std::string_view line) {
  std::string_view rest = Trim(line);
  if (rest.empty() || rest.front() == '#') return {};
  const std::string_view verb = NextWord(rest);
  std::vector<std::string_view> args;
  // Splits a copy, so that rest still holds the line after the verb with its inner blanks, which
  // pref needs.
  for (std::string_view scan = rest; !Trim(scan).empty();) args.push_back(NextWord(scan));
  try {
    for (const Command& command : commands_) {
      // The first row with the verb wins, so a row added later under an existing verb is never
      // reached.
      if (command.verb != verb) continue;
      Json answer;
      answer["ok"] = true;
      Call call{command.usage, std::move(args), rest, answer};
      // A handler must not add commands: growing the table could move the rows while this loop and
      // the running handler still use them. If it throws, the partly filled answer is dropped and
      // Fail builds a new one.
      command.handler(call);
      return Text(answer);
    }
    return Text(Fail("unknown command " + std::string(verb)));
  } catch (const std::exception& e) {
    return Text(Fail(e.what()));
  }
}

bool Driver::DoTap(std::string_view name, std::string& error, bool& failed) {
  // A showing video covers the scene, as the window's overlay does: a button under it takes no
  // tap (a chest opened there would lose its reveal to the reward's reload of the scene).
  if (Runtime().Ads().RewardedShowing() && Runtime().Host().Tappable(name) != nullptr) {
    error = "element " + std::string(name) + " is covered by the rewarded video";
    return false;
  }
  // An element that cannot be tapped gets here even under a video, so the host gives the reason
  // for the refusal.
  return TapHost(name, error, failed);
}

bool Driver::TapHost(std::string_view name, std::string& error, bool& failed) {
  const TapResult result = Runtime().Host().Tap(name, &error);
  failed = result == TapResult::Failed;
  return result != TapResult::Refused;
}

void Driver::DoFrame() { Runtime().Frame(); }

void Driver::NoticesSaid() {
  if (notices_ == Notices::ByBackend || runtime_->StoreNotices().empty()) return;
  // If the flush fails, the notices may not have got out, so the store is not told and can repeat
  // them at the next start.
  if (std::fflush(stderr) == 0) runtime_->StoreNoticesSaid();
}

void Driver::Restart() {
  // Reset first: assigning the new runtime directly would open the store a second time while the
  // old runtime still held it. If the new start throws, runtime_ stays null, and another restart
  // may try again.
  runtime_.reset();  // ends the app, committing the store
  ++starts_;
  runtime_ = std::make_unique<AppRuntime>(options_);
  NoticesSaid();
}

void Driver::Get(Call& c) {
  if (c.args.empty()) c.Usage();
  Scene* scene = Runtime().Host().Current();
  Json elements = Json::array();
  for (std::string_view name : c.args) {
    const UiElement* e = scene != nullptr ? scene->Find(name) : nullptr;
    // One unknown name fails the whole command, and the elements gathered so far are not answered.
    // With no current scene, any name is unknown.
    if (e == nullptr) throw std::runtime_error("no element " + std::string(name));
    elements.push_back(ElementJson(*e));
  }
  c.answer["elements"] = std::move(elements);
}

void Driver::Dump(Call& c) {
  c.NoArgs();
  Scene* scene = Runtime().Host().Current();
  Json elements = Json::array();
  if (scene != nullptr) {
    for (const auto& e : scene->Elements()) elements.push_back(ElementJson(*e));
  }
  c.answer["scene"] = SceneName(scene);
  c.answer["elements"] = std::move(elements);
}

// Answers in the store's own order, not that of the arguments. A key given twice appears once, and
// a key the store lacks is left out without an error.
void Driver::Store(Call& c) {
  const auto named = [&c](const std::string& key) {
    return c.args.empty() || std::find(c.args.begin(), c.args.end(), key) != c.args.end();
  };
  Json entries = Json::array();
  for (const auto& [key, value] : Runtime().Store().Entries()) {
    if (!named(key)) continue;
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
  c.answer["store"] = std::move(entries);
}

void Driver::Ads(Call& c) {
  SimulatedAdService& ads = Runtime().Ads();
  using Mode = SimulatedAdService::Mode;
  const auto& a = c.args;
  if (a.size() == 1 && a[0] == "log") {
    c.answer["log"] = ads.TakeLog();
  } else if (a.size() == 2 && a[0] == "interstitial" && (a[1] == "ready" || a[1] == "never")) {
    ads.SetInterstitialMode(a[1] == "ready" ? Mode::Ready : Mode::Never);
  } else if (a.size() == 2 && a[0] == "rewarded" && (a[1] == "ready" || a[1] == "never" || a[1] == "early-close")) {
    ads.SetRewardedMode(a[1] == "ready" ? Mode::Ready : a[1] == "never" ? Mode::Never : Mode::EarlyClose);
  } else {
    c.Usage();
  }
}

// Parses the raw rest of the line instead of args, so a string keeps its inner blanks: "pref k
// string a  b" stores "a  b" with both spaces. "pref k string" stores an empty string.
void Driver::Pref(Call& c) {
  std::string_view tail = c.rest;
  const std::string_view key = NextWord(tail);
  const std::string_view type = NextWord(tail);
  const std::string_view value = tail;  // the rest of the line; may hold blanks
  PreferenceStore& store = Runtime().Store();
  if (key.empty()) c.Usage();
  if (type == "int") {
    std::int32_t i = 0;
    if (!ParseNumber(value, i)) c.Usage("pref KEY int VALUE, VALUE a 32-bit integer");
    store.SetInt(key, i);
  } else if (type == "float") {
    float f = 0;
    // from_chars also reads "inf" and "nan", hence the separate test for a finite value.
    if (!ParseNumber(value, f) || !std::isfinite(f)) c.Usage("pref KEY float VALUE, VALUE a finite number");
    store.SetFloat(key, f);
  } else if (type == "string") {
    store.SetString(key, value);
  } else {
    c.Usage();
  }
  // Reached only after a successful set, since Usage throws; a rejected value therefore changes
  // and commits nothing.
  store.Commit();
}

bool OpenScript(const std::string& path, std::ifstream& file) {
  std::error_code ec;
  // Tested first because opening a directory as a stream can succeed on Linux and fail only at the
  // first read. With the error code, a missing path does not throw here and is reported by the
  // open below.
  if (std::filesystem::is_directory(path, ec)) {
    std::fprintf(stderr, "chestsim: cannot read script '%s': it is a directory\n", path.c_str());
    return false;
  }
  file.open(path);
  if (!file) {
    std::fprintf(stderr, "chestsim: cannot read script '%s'\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace chestsim

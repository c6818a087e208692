/*
 * Keeps the last fetch, the active values and the defaults apart: Fetch replaces only the first,
 * Activate copies it over the second, and reads look at the active values and then the defaults. A
 * downloaded value is therefore visible only after a completed Fetch and a completed Activate.
 * Slow work runs in worker jobs on copies, and their results return as guarded closures on the
 * main thread, the one place where the members change, so they need no lock.
 */
#include "platform/services/remote_config_service.h"

#include <chrono>
#include <exception>
#include <utility>

#include "platform/log/format.h"
#include "platform/log/log.h"
#include "platform/services/remote_config_document.h"
#include "platform/services/remote_config_source.h"

namespace engine {
namespace {

std::int64_t NowUnixMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// Members are initialised in the order of their declaration, so folder_ is ready when the two
// loads read from it.
RemoteConfigService::RemoteConfigService(DataFolder folder, std::string source, MainThreadQueue& mainThread,
                                         HttpGetLimits limits)
    : folder_(std::move(folder)),
      source_(std::move(source)),
      mainThread_(mainThread),
      limits_(limits),
      active_(remote_config_files::LoadActive(folder_).value_or(RemoteConfigValues())),
      fetched_(remote_config_files::LoadFetched(folder_)) {}

RemoteConfigService::~RemoteConfigService() = default;

template <typename Action>
void RemoteConfigService::PostToMainThread(Action action) {
  mainThread_.Post(Guarded(std::move(action)));
}

// Holds only a weak reference, so a queued closure does not keep the service alive. Testing it
// once is enough, because the service is destroyed on the same thread that runs the closures. The
// lambda is mutable so that actions can move their captures out.
template <typename Action>
std::function<void()> RemoteConfigService::Guarded(Action action) {
  return [alive = std::weak_ptr(alive_), action = std::move(action)]() mutable {
    if (!alive.expired()) action();
  };
}

// BeginWork comes before the Post, so the queue knows of the job before the worker can post its
// completion. Each job must end in one PostCompletion, also after a failure.
template <typename Job>
void RemoteConfigService::StartWork(Job job) {
  mainThread_.BeginWork();
  worker_.Post(std::move(job));
}

void RemoteConfigService::SetDefaults(std::map<std::string, Value> defaults) {
  defaults_.clear();
  for (const auto& [key, value] : defaults) defaults_.emplace(key, DefaultText(value));
}

void RemoteConfigService::Fetch(double cacheExpirySeconds) {
  // The joining call's expiry is ignored; the fetch under way decides.
  if (fetchUnderWay_) return;
  fetchUnderWay_ = true;
  fetchCompleted_ = false;
  fetchSucceeded_ = false;
  if (source_.empty()) {
    PostToMainThread([this] { FinishFetch(std::nullopt, false); });
  } else if (CacheIsFresh(cacheExpirySeconds)) {
    // Success without a new fetch: FinishFetch leaves fetched_ as it is.
    PostToMainThread([this] { FinishFetch(std::nullopt, true); });
  } else {
    StartDownload();
  }
}

// With a fetch 30 s old, an expiry of 60 gives 30000 < 60000, which is fresh, while 30 gives 30000
// < 30000, which is not. An expiry of 0 therefore always downloads.
bool RemoteConfigService::CacheIsFresh(double cacheExpirySeconds) const {
  if (!fetched_ || fetched_->source != source_) return false;
  // A fetch time in the future means the clock was set back; that cache is not trusted.
  const auto ageMs = static_cast<double>(NowUnixMs() - fetched_->fetchedAtUnixMs);
  return ageMs >= 0 && ageMs < cacheExpirySeconds * 1000.0;
}

void RemoteConfigService::StartDownload() {
  // The job gets copies: the main thread goes on using the members meanwhile.
  StartWork([this, folder = folder_, source = source_, limits = limits_](std::stop_token stop) {
    std::optional<Fetched> fetched;
    try {
      const std::string body = ReadRemoteConfigSource(source, limits, stop);
      // The time is taken after the read, so the age counts from the end of the download.
      fetched = Fetched{source, NowUnixMs(), ParseRemoteConfigDocument(body)};
    } catch (const std::exception& error) {
      // Being stopped means the service is going away; that is no failure to report.
      if (!stop.stop_requested()) {
        log::Warning(Format("Remote config fetch from {0} failed: {1}; keeping the previous values",
                            RemoteConfigSourceForLog(source), error.what()));
      }
    }
    // A failed save does not fail the fetch: the values still reach fetched_ in memory.
    if (fetched) {
      try {
        remote_config_files::SaveFetched(folder, *fetched);
      } catch (const std::exception& error) {
        log::Warning(Format("Remote config fetched from {0} is not stored ({1}); it lasts until the game quits",
                            RemoteConfigSourceForLog(source), error.what()));
      }
    }
    const bool succeeded = fetched.has_value();
    // The job uses `this` here for mainThread_ and alive_, which is sound only because worker_ is
    // destroyed before them.
    mainThread_.PostCompletion(Guarded(
        [this, fetched = std::move(fetched), succeeded]() mutable { FinishFetch(std::move(fetched), succeeded); }));
  });
}

void RemoteConfigService::FinishFetch(std::optional<Fetched> fetched, bool succeeded) {
  if (fetched) fetched_ = std::move(fetched);
  fetchUnderWay_ = false;
  fetchCompleted_ = true;
  fetchSucceeded_ = succeeded;
}

// Takes the fetch held at the time of the call. A download still under way is not waited for, and
// one that finishes later does not change the copy given to the job.
void RemoteConfigService::Activate() {
  activateRequested_ = true;
  ++activationsUnderWay_;
  if (!fetched_) {
    PostToMainThread([this] { FinishActivate(std::nullopt); });
    return;
  }
  StartWork([this, folder = folder_, values = fetched_->values](std::stop_token) mutable {
    try {
      remote_config_files::SaveActive(folder, values);
    } catch (const std::exception& error) {
      log::Warning(Format("Activated remote config is not stored ({0}); the next start reads the values before it",
                          error.what()));
    }
    // Moved only after the save has read them, and posted even when it failed, so the activation
    // still takes effect for this run.
    mainThread_.PostCompletion(Guarded([this, values = std::move(values)]() mutable { FinishActivate(std::move(values)); }));
  });
}

// A count rather than a flag, since activations may overlap: after two calls it goes 2, 1, 0, and
// only 0 reads as completed.
void RemoteConfigService::FinishActivate(std::optional<RemoteConfigValues> values) {
  if (values) active_ = std::move(*values);
  --activationsUnderWay_;
}

// The pointer leads into one of the two maps and must not be kept across SetDefaults or a finished
// activation. An active value wins even when its text is empty.
const std::string* RemoteConfigService::Find(std::string_view key) const {
  if (const auto found = active_.find(key); found != active_.end()) return &found->second;
  if (const auto found = defaults_.find(key); found != defaults_.end()) return &found->second;
  return nullptr;
}

std::string RemoteConfigService::GetString(std::string_view key) const {
  const std::string* text = Find(key);
  return text != nullptr ? *text : std::string();
}

// The default steps in for a missing key, not for unreadable text: an active "abc" over a default
// of 5 reads 0.
std::int64_t RemoteConfigService::GetInt64(std::string_view key) const {
  const std::string* text = Find(key);
  return text != nullptr ? Int64FromText(*text) : 0;
}

double RemoteConfigService::GetDouble(std::string_view key) const {
  const std::string* text = Find(key);
  return text != nullptr ? DoubleFromText(*text) : 0.0;
}

bool RemoteConfigService::HasValue(std::string_view key) const { return Find(key) != nullptr; }

}  // namespace engine

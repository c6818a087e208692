#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/main_thread_queue.h"
#include "platform/net/http_get.h"
#include "platform/services/remote_config_files.h"
#include "platform/services/remote_config_value.h"
#include "platform/storage/data_folder.h"
#include "platform/threading/serial_worker.h"

namespace engine {

// Tuning values an operator edits outside the game, as a remote configuration service delivers
// them: a fetch downloads the latest values, an activation makes them the ones reads see, and
// registered defaults fill in for keys without an active value. The source is a JSON object of
// string, number and boolean members (see ParseRemoteConfigDocument), served over http(s) or
// read from a file. The last fetch and the active values live in the data folder, so a start
// without a network reads what was activated before.
//
// Main thread only. Downloads and disk writes run on a worker thread; their completion arrives
// through `mainThread`, at its next Drain at the earliest, even when nothing had to be done.
// The queue must outlive the service.
class RemoteConfigService {
 public:
  using Value = RemoteConfigDefault;

  // `source` is "" (no remote: every fetch fails), an http:// or https:// URL, or a file path.
  // `limits` bound downloads and file reads alike. Loads the stored fetch and active values.
  RemoteConfigService(DataFolder folder, std::string source, MainThreadQueue& mainThread, HttpGetLimits limits = {});
  RemoteConfigService(const RemoteConfigService&) = delete;
  RemoteConfigService& operator=(const RemoteConfigService&) = delete;
  // Waits for a download in progress to end (at most about the connection or read timeout) and
  // drops the work that has not started: completions still queued then do nothing.
  ~RemoteConfigService();

  // Replaces all defaults. Integers and doubles read back as text the way fetched numbers do.
  void SetDefaults(std::map<std::string, Value> defaults);

  // Downloads the source unless the last successful fetch from this same source is younger than
  // `cacheExpirySeconds` of wall-clock time, in which case it succeeds from that fetch. A failed
  // fetch (network, status other than 200, too large, not a flat object) logs a warning naming
  // the source and keeps the previous fetch; with no source it fails without a word. A Fetch
  // while one is under way joins that one.
  void Fetch(double cacheExpirySeconds);
  // About the latest Fetch; both false before the first one.
  bool FetchCompleted() const { return fetchCompleted_; }
  bool FetchSucceeded() const { return fetchSucceeded_; }

  // Makes the values of the last completed successful fetch (this run's or a stored one) the
  // active ones, replacing the previous set whole, and stores them. With nothing fetched, the
  // active values stay. Reads change when it completes, not before.
  void Activate();
  // False before the first Activate and while any is under way.
  bool ActivateCompleted() const { return activateRequested_ && activationsUnderWay_ == 0; }

  // The active value of the key, else its default, else "" / 0 / 0.0. A text that is not wholly
  // a number reads as 0 (Int64FromText, DoubleFromText), so "2.5" reads 0 as an integer.
  std::string GetString(std::string_view key) const;
  std::int64_t GetInt64(std::string_view key) const;
  double GetDouble(std::string_view key) const;
  // Whether the key has an active value or a default.
  bool HasValue(std::string_view key) const;

 private:
  using Fetched = remote_config_files::Fetched;

  const std::string* Find(std::string_view key) const;
  bool CacheIsFresh(double cacheExpirySeconds) const;
  void StartDownload();
  void FinishFetch(std::optional<Fetched> fetched, bool succeeded);
  void FinishActivate(std::optional<RemoteConfigValues> values);
  // Queues `action` for the main thread, where it does nothing once the service is gone. Any
  // thread: it reads only members fixed at construction.
  template <typename Action>
  void PostToMainThread(Action action);
  // Runs the action only while this service is alive.
  template <typename Action>
  std::function<void()> Guarded(Action action);
  // A job on the worker whose completion the main thread awaits.
  template <typename Job>
  void StartWork(Job job);

  DataFolder folder_;
  std::string source_;
  MainThreadQueue& mainThread_;
  HttpGetLimits limits_;

  RemoteConfigValues defaults_;
  RemoteConfigValues active_;
  std::optional<Fetched> fetched_;
  bool fetchUnderWay_ = false;
  bool fetchCompleted_ = false;
  bool fetchSucceeded_ = false;
  bool activateRequested_ = false;
  int activationsUnderWay_ = 0;

  // Expires with the service; queued completions check it on the main thread.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
  // Last, so that its thread is joined before anything a job could post about goes away.
  SerialWorker worker_;
};

}  // namespace engine

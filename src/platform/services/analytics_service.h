#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "platform/core/main_thread_queue.h"
#include "platform/services/json_lines_file.h"
#include "platform/storage/data_folder.h"

namespace engine {

// Integer literals pick int64 and floating ones double; nothing converts silently between them.
using ParameterValue = std::variant<std::string, std::int64_t, double>;

struct Parameter {
  std::string key;
  ParameterValue value;
};

// Product analytics, kept locally: each event is a line of "analytics.jsonl" in the data folder
// ({"time":..., "event":..., "params":{...}}) and an info line of the log. Main thread only,
// except where the dependency check runs.
class AnalyticsService {
 public:
  // The queue belongs to the world and must outlive this service.
  AnalyticsService(MainThreadQueue& mainThread, DataFolder folder);
  // Waits for a dependency check still running.
  ~AnalyticsService();
  AnalyticsService(const AnalyticsService&) = delete;
  AnalyticsService& operator=(const AnalyticsService&) = delete;

  // Checks on a worker thread that the data folder takes writes; `done` runs on the main thread,
  // from the queue, with the answer.
  void CheckDependencies(std::function<void(bool ok)> done);

  void LogEvent(std::string_view name);
  void LogEvent(std::string_view name, std::string key, ParameterValue value);
  // A key given twice keeps its first place and its last value.
  void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);

  // Made on first use and kept in the data folder, so it stays the same across runs.
  std::string AppInstanceId();

 private:
  MainThreadQueue& mainThread_;
  DataFolder folder_;
  JsonLinesFile events_;
  std::optional<std::string> appInstanceId_;
  std::jthread checker_;
};

}  // namespace engine

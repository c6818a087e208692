/*
 * Appends events to a local file of JSON lines and repeats them in the log, and tests on a worker
 * thread whether the data folder can be written. The shorter LogEvent overloads end in the one
 * that takes a parameter list. The test announces itself to the main-thread queue before its
 * thread starts and hands its answer back through that queue.
 */
#include "platform/services/analytics_service.h"

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/log/log.h"
#include "platform/services/stored_id.h"

namespace engine {
namespace {

constexpr std::string_view kProbeFile = "analytics_probe";

// Tries a real write and removal; a std::exception from either counts as a no.
bool FolderTakesWrites(const DataFolder& folder) {
  try {
    folder.WriteAll(kProbeFile, "probe");
    folder.Remove(kProbeFile);
    return true;
  } catch (const std::exception& error) {
    log::Warning(std::string("Analytics cannot write its data folder: ") + error.what());
    return false;
  }
}

}  // namespace

// folder_ copies the parameter before events_ moves from it; the order of the members in the class
// decides this.
AnalyticsService::AnalyticsService(MainThreadQueue& mainThread, DataFolder folder)
    : mainThread_(mainThread), folder_(folder), events_(std::move(folder), "analytics.jsonl") {}

// The wait is std::jthread's own join; checker_ is the last member, so it is destroyed first.
AnalyticsService::~AnalyticsService() = default;

void AnalyticsService::CheckDependencies(std::function<void(bool ok)> done) {
  // An earlier check is a couple of file calls and long finished in practice.
  if (checker_.joinable()) checker_.join();
  // The worker copies what it needs, so `done` does not depend on this service being alive.
  mainThread_.BeginWork();
  // mutable lets the worker move `done` on into the completion.
  checker_ = std::jthread([&queue = mainThread_, folder = folder_, done = std::move(done)]() mutable {
    const bool ok = FolderTakesWrites(folder);
    queue.PostCompletion([done = std::move(done), ok] { done(ok); });
  });
}

void AnalyticsService::LogEvent(std::string_view name) { LogEvent(name, std::vector<Parameter>{}); }

void AnalyticsService::LogEvent(std::string_view name, std::string key, ParameterValue value) {
  LogEvent(name, std::vector<Parameter>{{std::move(key), std::move(value)}});
}

void AnalyticsService::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  // ordered_json keeps the order given, and a repeated key overwrites in place: a=1, b=2, a=3
  // gives {"a":3,"b":2}.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const Parameter& parameter : parameters) {
    std::visit([&](const auto& value) { params[parameter.key] = value; }, parameter.value);
  }
  events_.Append({{"event", name}, {"params", params}});
  log::Info("Analytics event " + std::string(name) + " " + params.dump());
}

std::string AnalyticsService::AppInstanceId() {
  if (!appInstanceId_) appInstanceId_ = StoredId(folder_, "analytics_instance_id");
  return *appInstanceId_;
}

}  // namespace engine

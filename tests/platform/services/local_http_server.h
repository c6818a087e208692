#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace engine {

// An httplib server on 127.0.0.1 and a free port, answering GETs from a table of paths in a
// thread of its own, and counting them.
class LocalHttpServer {
 public:
  LocalHttpServer() {
    // Routes change while the server runs, so one handler looks them up under the lock.
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      ++requests_;
      httplib::Server::Handler route;
      {
        std::lock_guard lock(mutex_);
        const auto found = routes_.find(request.path);
        if (found != routes_.end()) route = found->second;
      }
      if (route) {
        route(request, response);
      } else {
        response.status = 404;
      }
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() does nothing before the loop runs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ~LocalHttpServer() {
    {
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    release_.notify_all();
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  bool running() const { return server_.is_running(); }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int requests() const { return requests_; }

  void Serve(const std::string& path, httplib::Server::Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(handler);
  }
  void ServeBody(const std::string& path, std::string body, int status = 200) {
    Serve(path, [body = std::move(body), status](const httplib::Request&, httplib::Response& response) {
      response.status = status;
      response.set_content(body, "application/json");
    });
  }
  // Holds every request to `path` unanswered until the server goes.
  void ServeNothing(const std::string& path) {
    Serve(path, [this](const httplib::Request&, httplib::Response&) {
      std::unique_lock lock(mutex_);
      release_.wait(lock, [this] { return released_; });
    });
  }

 private:
  httplib::Server server_;
  int port_ = -1;
  std::thread thread_;
  std::atomic<int> requests_ = 0;
  std::mutex mutex_;
  std::condition_variable release_;
  bool released_ = false;
  std::map<std::string, httplib::Server::Handler> routes_;
};

}  // namespace engine

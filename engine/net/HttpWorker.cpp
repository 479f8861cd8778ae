#include "engine/net/HttpWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/net/HttpRequestState.h"

namespace engine {

namespace {

using State = HttpRequest::State;

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* state = static_cast<State*>(user);
    const size_t n = size * count;
    if (state->Body.size() + n > state->Options.MaxBodyBytes) {
        state->Overflowed = true;
        return 0;  // ends the transfer with a write error
    }
    state->Body.append(data, n);
    return n;
}

void Finish(State& state, HttpRequest::Result outcome, std::string error) {
    state.Outcome = outcome;
    state.Error = std::move(error);
    if (outcome != HttpRequest::Result::Success && outcome != HttpRequest::Result::HttpError)
        state.Body.clear();
    state.Done.store(true, std::memory_order_release);
}

long Millis(double seconds) {
    return static_cast<long>(std::clamp(seconds, 0.001, 3600.0) * 1000.0);
}

class Worker {
public:
    ~Worker() {
        {
            std::lock_guard lock(_lock);
            _stop = true;
        }
        Wake();
        if (_thread.joinable())
            _thread.join();
    }

    void Submit(std::shared_ptr<State> state) {
        {
            std::lock_guard lock(_lock);
            _incoming.push_back(std::move(state));
            if (!_thread.joinable()) {
                curl_global_init(CURL_GLOBAL_DEFAULT);
                _multi = curl_multi_init();
                _thread = std::thread([this] { Run(); });
            }
        }
        Wake();
    }

    void Wake() {
        std::lock_guard lock(_lock);
        if (_multi)
            curl_multi_wakeup(_multi);
    }

private:
    void Start(std::shared_ptr<State> state) {
        CURL* easy = curl_easy_init();
        if (!easy) {
            Finish(*state, HttpRequest::Result::ConnectionError, "cannot create a transfer");
            return;
        }
        curl_easy_setopt(easy, CURLOPT_URL, state->Url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Millis(state->Options.ConnectTimeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Millis(state->Options.TotalTimeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(state->Options.MaxBodyBytes));
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Rotorfall");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, state.get());
        if (curl_multi_add_handle(_multi, easy) != CURLM_OK) {
            curl_easy_cleanup(easy);
            Finish(*state, HttpRequest::Result::ConnectionError, "cannot start the transfer");
            return;
        }
        _active.emplace(easy, std::move(state));
    }

    void Complete(CURL* easy, CURLcode code) {
        auto it = _active.find(easy);
        if (it == _active.end())
            return;
        State& state = *it->second;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        state.Status = status;
        if (state.Overflowed || code == CURLE_FILESIZE_EXCEEDED)
            Finish(state, HttpRequest::Result::TooLarge,
                   "the response is larger than " + std::to_string(state.Options.MaxBodyBytes) + " bytes");
        else if (code != CURLE_OK)
            Finish(state, HttpRequest::Result::ConnectionError, curl_easy_strerror(code));
        else if (status >= 200 && status < 300)
            Finish(state, HttpRequest::Result::Success, "");
        else
            Finish(state, HttpRequest::Result::HttpError, "HTTP status " + std::to_string(status));
        Drop(it);
    }

    void Drop(std::map<CURL*, std::shared_ptr<State>>::iterator it) {
        curl_multi_remove_handle(_multi, it->first);
        curl_easy_cleanup(it->first);
        _active.erase(it);
    }

    void Run() {
        while (true) {
            std::deque<std::shared_ptr<State>> incoming;
            bool stop = false;
            {
                std::lock_guard lock(_lock);
                incoming.swap(_incoming);
                stop = _stop;
            }
            for (auto& state : incoming) Start(std::move(state));
            for (auto it = _active.begin(); it != _active.end();) {
                if (stop || it->second->AbortRequested.load(std::memory_order_acquire)) {
                    Finish(*it->second, HttpRequest::Result::Aborted, "aborted");
                    auto next = std::next(it);
                    Drop(it);
                    it = next;
                } else {
                    ++it;
                }
            }
            if (stop)
                break;
            int running = 0;
            curl_multi_perform(_multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(_multi, &left))
                if (msg->msg == CURLMSG_DONE)
                    Complete(msg->easy_handle, msg->data.result);
            curl_multi_poll(_multi, nullptr, 0, 100, nullptr);
        }
        std::lock_guard lock(_lock);
        for (auto& state : _incoming) Finish(*state, HttpRequest::Result::Aborted, "aborted");
        _incoming.clear();
        curl_multi_cleanup(_multi);
        _multi = nullptr;
    }

    std::mutex _lock;
    std::deque<std::shared_ptr<State>> _incoming;
    bool _stop = false;
    CURLM* _multi = nullptr;
    std::thread _thread;
    std::map<CURL*, std::shared_ptr<State>> _active;  // the network thread's own
};

Worker& Current() {
    static Worker worker;
    return worker;
}

}  // namespace

void HttpWorker::Submit(std::shared_ptr<HttpRequest::State> state) {
    Current().Submit(std::move(state));
}

void HttpWorker::Wake() {
    Current().Wake();
}

}  // namespace engine

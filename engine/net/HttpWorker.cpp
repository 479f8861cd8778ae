/*
 * Runs HTTP transfers on one thread, started by the first request that finds libcurl. Submit
 * queues a State under the lock and wakes the thread; the loop in Run takes the queue, turns each
 * State into a libcurl transfer, drops aborted ones, drives the rest and publishes their outcomes
 * through Complete and Finish. The lock guards the queue, the stop flag and Wake's use of the
 * multi handle, while the active transfers belong to the network thread alone. Destroying the
 * static Worker stops the loop and aborts what is left.
 */
#include "engine/net/HttpWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/SharedLibrary.h"
#include "engine/net/HttpRequestState.h"

namespace engine {

namespace {

using State = HttpRequest::State;

// libcurl calls this for each piece of the body. The limit is tested before appending, so Body
// never grows past it: with a limit of 65536 and 60000 bytes held, a piece of 6000 is refused,
// while one of 5536 still fits.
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

// Done must be stored last: its release makes the fields written before it visible to an owner
// that has seen Done, and nothing may write them afterwards. An HttpError keeps its body; the
// other failures discard a partial one.
void Finish(State& state, HttpRequest::Result outcome, std::string error) {
    state.Outcome = outcome;
    state.Error = std::move(error);
    if (outcome != HttpRequest::Result::Success && outcome != HttpRequest::Result::HttpError)
        state.Body.clear();
    state.Done.store(true, std::memory_order_release);
}

// The libcurl functions the worker calls, taken from libcurl when the first request is made.
struct Curl {
    decltype(&curl_global_init) GlobalInit = nullptr;
    decltype(&curl_easy_init) EasyInit = nullptr;
    decltype(&curl_easy_setopt) EasySetopt = nullptr;
    decltype(&curl_easy_getinfo) EasyGetinfo = nullptr;
    decltype(&curl_easy_strerror) EasyStrerror = nullptr;
    decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
    decltype(&curl_multi_init) MultiInit = nullptr;
    decltype(&curl_multi_add_handle) MultiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) MultiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) MultiPerform = nullptr;
    decltype(&curl_multi_info_read) MultiInfoRead = nullptr;
    decltype(&curl_multi_poll) MultiPoll = nullptr;
    decltype(&curl_multi_wakeup) MultiWakeup = nullptr;
    decltype(&curl_multi_cleanup) MultiCleanup = nullptr;

    // Opened once; null when libcurl or one of its functions is missing, with `error` saying why.
    static const Curl* Load(std::string& error) {
        return SharedLibrary::OpenOnce<Curl>(
            "libcurl.so.4",
            [](SharedLibrary& l, Curl& t) {
                return l.Bind(t.GlobalInit, "curl_global_init") && l.Bind(t.EasyInit, "curl_easy_init") &&
                       l.Bind(t.EasySetopt, "curl_easy_setopt") &&
                       l.Bind(t.EasyGetinfo, "curl_easy_getinfo") &&
                       l.Bind(t.EasyStrerror, "curl_easy_strerror") &&
                       l.Bind(t.EasyCleanup, "curl_easy_cleanup") && l.Bind(t.MultiInit, "curl_multi_init") &&
                       l.Bind(t.MultiAddHandle, "curl_multi_add_handle") &&
                       l.Bind(t.MultiRemoveHandle, "curl_multi_remove_handle") &&
                       l.Bind(t.MultiPerform, "curl_multi_perform") &&
                       l.Bind(t.MultiInfoRead, "curl_multi_info_read") &&
                       l.Bind(t.MultiPoll, "curl_multi_poll") && l.Bind(t.MultiWakeup, "curl_multi_wakeup") &&
                       l.Bind(t.MultiCleanup, "curl_multi_cleanup");
            },
            error);
    }
};

// The lower bound keeps a timeout from becoming 0, which libcurl reads as its default or as no
// limit. So 5 gives 5000, 0 gives 1 and 7200 gives 3600000.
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
        // Called after the lock is released, because Wake takes the same non-recursive mutex. It
        // cuts the poll short so that the join is quick.
        Wake();
        if (_thread.joinable())
            _thread.join();
    }

    void Submit(std::shared_ptr<State> state) {
        {
            std::lock_guard lock(_lock);
            if (!_thread.joinable()) {
                std::string error;
                _curl = Curl::Load(error);
                // The request is finished on the caller's thread, so it can be done before Get
                // returns. No thread was started, so the next Submit comes through this branch
                // again.
                if (!_curl) {
                    Finish(*state, HttpRequest::Result::ConnectionError, "no HTTP library (" + error + ")");
                    return;
                }
                _curl->GlobalInit(CURL_GLOBAL_DEFAULT);
                _multi = _curl->MultiInit();
                // Started last, once the function table and the multi handle it uses are set. Its
                // first lock waits until this Submit lets go.
                _thread = std::thread([this] { Run(); });
            }
            _incoming.push_back(std::move(state));
        }
        Wake();
    }

    void Wake() {
        std::lock_guard lock(_lock);
        if (_multi)
            _curl->MultiWakeup(_multi);
    }

private:
    void Start(std::shared_ptr<State> state) {
        CURL* easy = _curl->EasyInit();
        if (!easy) {
            Finish(*state, HttpRequest::Result::ConnectionError, "cannot create a transfer");
            return;
        }
        _curl->EasySetopt(easy, CURLOPT_URL, state->Url.c_str());
        _curl->EasySetopt(easy, CURLOPT_HTTPGET, 1L);
        _curl->EasySetopt(easy, CURLOPT_NOSIGNAL, 1L);
        _curl->EasySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Millis(state->Options.ConnectTimeoutSeconds));
        _curl->EasySetopt(easy, CURLOPT_TIMEOUT_MS, Millis(state->Options.TotalTimeoutSeconds));
        // Refuses a body whose announced length is too large before it is received; OnBody catches
        // those that announce none.
        _curl->EasySetopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                          static_cast<curl_off_t>(state->Options.MaxBodyBytes));
        _curl->EasySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        _curl->EasySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        _curl->EasySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Set apart from the first address's protocols, so a redirect cannot lead to another
        // scheme such as file.
        _curl->EasySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        _curl->EasySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        _curl->EasySetopt(easy, CURLOPT_MAXREDIRS, 3L);
        _curl->EasySetopt(easy, CURLOPT_USERAGENT, "Rotorfall");
        _curl->EasySetopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
        // A raw pointer, kept valid by the shared pointer in _active until Drop has removed the
        // transfer.
        _curl->EasySetopt(easy, CURLOPT_WRITEDATA, state.get());
        if (_curl->MultiAddHandle(_multi, easy) != CURLM_OK) {
            _curl->EasyCleanup(easy);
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
        _curl->EasyGetinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        state.Status = status;
        // Overflowed is tested before the code, since a body stopped by OnBody arrives here as a
        // plain write error and would otherwise count as a ConnectionError.
        if (state.Overflowed || code == CURLE_FILESIZE_EXCEEDED)
            Finish(state, HttpRequest::Result::TooLarge,
                   "the response is larger than " + std::to_string(state.Options.MaxBodyBytes) + " bytes");
        else if (code != CURLE_OK)
            Finish(state, HttpRequest::Result::ConnectionError, _curl->EasyStrerror(code));
        else if (status >= 200 && status < 300)
            Finish(state, HttpRequest::Result::Success, "");
        else
            Finish(state, HttpRequest::Result::HttpError, "HTTP status " + std::to_string(status));
        Drop(it);
    }

    // The order matters: the handle leaves the multi handle before it is freed, and the State goes
    // last because the transfer points into it.
    void Drop(std::map<CURL*, std::shared_ptr<State>>::iterator it) {
        _curl->MultiRemoveHandle(_multi, it->first);
        _curl->EasyCleanup(it->first);
        _active.erase(it);
    }

    void Run() {
        while (true) {
            std::deque<std::shared_ptr<State>> incoming;
            bool stop = false;
            {
                // The queue is swapped out so that Start runs without the lock and callers of
                // Submit are not held up. The stop flag is read under the same lock; requests
                // taken along with it are started and then aborted in the same pass.
                std::lock_guard lock(_lock);
                incoming.swap(_incoming);
                stop = _stop;
            }
            for (auto& state : incoming) Start(std::move(state));
            for (auto it = _active.begin(); it != _active.end();) {
                if (stop || it->second->AbortRequested.load(std::memory_order_acquire)) {
                    Finish(*it->second, HttpRequest::Result::Aborted, "aborted");
                    // Taken before Drop erases the entry and invalidates its iterator.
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
            _curl->MultiPerform(_multi, &running);
            int left = 0;
            // The handle and the result are passed by value, as removing the handle in Complete
            // invalidates the message.
            while (CURLMsg* msg = _curl->MultiInfoRead(_multi, &left))
                if (msg->msg == CURLMSG_DONE)
                    Complete(msg->easy_handle, msg->data.result);
            // Sleeps until a socket is ready, Wake is called or 100 ms pass. A wakeup sent before
            // the poll begins is remembered by libcurl, so it is not lost.
            _curl->MultiPoll(_multi, nullptr, 0, 100, nullptr);
        }
        // Finishes requests queued after the last swap, so that their owners do not poll forever.
        // The multi handle is freed and nulled under the lock, which makes a later Wake do
        // nothing; its transfers were all dropped above.
        std::lock_guard lock(_lock);
        for (auto& state : _incoming) Finish(*state, HttpRequest::Result::Aborted, "aborted");
        _incoming.clear();
        _curl->MultiCleanup(_multi);
        _multi = nullptr;
    }

    std::mutex _lock;
    std::deque<std::shared_ptr<State>> _incoming;
    bool _stop = false;
    const Curl* _curl = nullptr;  // set before the network thread starts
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

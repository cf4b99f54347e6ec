/*
 * Performs one blocking HTTPS GET per call and reports a transport failure as text in the returned
 * response. libcurl drives two callbacks while the request runs, and a Transfer on httpGet's stack
 * carries the limits in to them and the reason for an abort back out. Those reasons are read
 * before libcurl's result code, because a callback that aborts yields only a general code.
 */
#include "update/http_client.hpp"

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <mutex>

namespace harthwick::update {

namespace {

// Shared by httpGet and both callbacks for one request. The pointers are borrowed, so what they
// point to must outlive curl_easy_perform.
struct Transfer {
  const HttpRequest* request = nullptr;
  HttpResponse* response = nullptr;
  CURL* curl = nullptr;
  bool started = false;
  bool tooLarge = false;
  // Taken when the Transfer is built, before any option is set, so name lookup and connecting
  // count against the time allowed.
  std::chrono::steady_clock::time_point begun = std::chrono::steady_clock::now();
  std::optional<std::chrono::seconds> overTime;
  std::optional<std::uint64_t> announced;
};

std::optional<std::uint64_t> announcedLength(CURL* curl) {
  curl_off_t length = -1;
  curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  return length >= 0 ? std::optional<std::uint64_t>(length) : std::nullopt;
}

// Called by libcurl at least once a second, whether bytes arrive or not. The time is
// reckoned from the start each call: a redirect's length gives way to the final one's.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<Transfer*>(user);
  if (!transfer->request->timeAllowed) return 0;
  const auto length = announcedLength(transfer->curl);
  const std::chrono::seconds allowed = transfer->request->timeAllowed(length);
  // With 30 s allowed, a call at exactly 30 s lets the transfer go on and a later one aborts it.
  // overTime doubles as the flag that httpGet tests.
  if (std::chrono::steady_clock::now() - transfer->begun <= allowed) return 0;
  transfer->overTime = allowed;
  transfer->announced = length;
  return 1;  // aborts the transfer
}

size_t onData(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t length = size * count;
  if (!transfer->started) {
    transfer->started = true;
    // Waits for the first body bytes, when the final response's headers are in; a response with an
    // empty body never triggers it.
    if (transfer->request->onStarted) transfer->request->onStarted(announcedLength(transfer->curl));
  }
  auto& body = transfer->response->body;
  // Checked before the insert, so the body never grows past maxBytes: with 100 allowed and 90
  // held, a chunk of 10 fits and one of 11 is refused whole.
  if (body.size() + length > transfer->request->maxBytes) {
    transfer->tooLarge = true;
    return 0;  // aborts the transfer
  }
  body.insert(body.end(), data, data + length);
  if (transfer->request->onChunk) transfer->request->onChunk(length);
  return length;
}

}  // namespace

HttpResponse httpGet(const HttpRequest& request) {
  static std::once_flag init;
  std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  HttpResponse response;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    response.error = "could not start an HTTP request";
    return response;
  }
  Transfer transfer;
  transfer.request = &request;
  transfer.response = &response;
  transfer.curl = curl.get();
  const std::string accept = "Accept: " + request.accept;
  // libcurl keeps only the pointer to this list, so the list has to live until the request is
  // done.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(curl_slist_append(nullptr, accept.c_str()),
                                                                      curl_slist_free_all);
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_USERAGENT, request.userAgent.c_str());
  // HTTPS only, redirects included, with certificates checked.
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!request.caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, request.caFile.c_str());
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeout.count()));
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, request.lowSpeedBytes);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stallTime.count()));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onData);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
  // libcurl leaves progress calls off by default; without this line timeAllowed would never be
  // consulted.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  // Refused before the body when the server announces a larger one; the write callback catches the rest.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));

  const CURLcode code = curl_easy_perform(c);
  // Read even after a failure, where it is 0 if no response came. A 404 is no transport failure:
  // it returns its status and body with error empty.
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    response.body.clear();
    response.error = "the response is larger than the " + std::to_string(request.maxBytes) + " bytes allowed";
  } else if (transfer.overTime) {
    response.body.clear();
    response.overTime = transfer.overTime;
    response.announced = transfer.announced;
    response.error = "took longer than the " + std::to_string(transfer.overTime->count()) + " s allowed";
  } else if (code != CURLE_OK) {
    response.body.clear();
    response.error = curl_easy_strerror(code);
  }
  return response;
}

}  // namespace harthwick::update

#include "update/http_client.hpp"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace harthwick::update {

namespace {

struct Transfer {
  const HttpRequest* request;
  HttpResponse* response;
  CURL* curl;
  bool started = false;
  bool tooLarge = false;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t length = size * count;
  if (!transfer->started) {
    transfer->started = true;
    if (transfer->request->onStarted) {
      curl_off_t contentLength = -1;
      curl_easy_getinfo(transfer->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &contentLength);
      transfer->request->onStarted(contentLength >= 0 ? std::optional<std::uint64_t>(contentLength) : std::nullopt);
    }
  }
  auto& body = transfer->response->body;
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
  if (!curl) return {.status = 0, .body = {}, .error = "could not start an HTTP request"};
  Transfer transfer{&request, &response, curl.get()};
  const std::string accept = "Accept: " + request.accept;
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
  // Refused before the body when the server announces a larger one; the write callback catches the rest.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));

  const CURLcode code = curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    response.body.clear();
    response.error = "the response is larger than the " + std::to_string(request.maxBytes) + " bytes allowed";
  } else if (code != CURLE_OK) {
    response.body.clear();
    response.error = curl_easy_strerror(code);
  }
  return response;
}

}  // namespace harthwick::update

// A one-connection-at-a-time HTTP server on 127.0.0.1 for the connectivity tests: it answers every
// request with a fixed reply, or with nothing at all (to show the time-out and the cancel), or with a
// body that never ends, and tells when the client hung up.
#pragma once

#include <atomic>
#include <cerrno>
#include <string>
#include <thread>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

class LocalHttpServer {
public:
    // `reply` is sent whole after the request arrives; empty means the request is never answered.
    explicit LocalHttpServer(std::string replyText, bool endlessBody = false)
        : reply(std::move(replyText)), endless(endlessBody) {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        ::listen(listener, 4);
        worker = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        stop = true;
        worker.join();
        ::close(listener);
    }

    // Answers 200 with a chunked body it sends until the client hangs up.
    static LocalHttpServer EndlessBody() { return LocalHttpServer("HTTP/1.1 200 X\r\nTransfer-Encoding: chunked\r\n\r\n", true); }

    std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    int Requests() const { return requests.load(); }
    // True once a client closed a connection it had opened.
    bool ClientHungUp() const { return hungUp.load(); }

    static std::string Answer(int status, const std::string& extraHeaders = "") {
        return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: 2\r\nConnection: close\r\n" + extraHeaders +
               "\r\nok";
    }

private:
    // Waits at most 50 ms for `fd`, so the server notices `stop`.
    bool Readable(int fd) const {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, 50) > 0;
    }
    void Serve() {
        while (!stop) {
            if (!Readable(listener)) continue;
            const int client = ::accept(listener, nullptr, nullptr);
            if (client < 0) continue;
            HandleClient(client);
            ::close(client);
        }
    }
    void HandleClient(int client) {
        std::string request;
        char buffer[1024];
        while (!stop && request.find("\r\n\r\n") == std::string::npos) {
            if (!Readable(client)) continue;
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            request.append(buffer, static_cast<size_t>(got));
        }
        ++requests;
        if (!reply.empty()) {
            ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            if (endless) SendChunksUntilHangUp(client);
            return;
        }
        while (!stop) {
            if (!Readable(client)) continue;
            if (::recv(client, buffer, sizeof buffer, 0) <= 0) {
                hungUp = true;
                return;
            }
        }
    }

    void SendChunksUntilHangUp(int client) {
        const std::string chunk = "1000\r\n" + std::string(0x1000, 'x') + "\r\n";
        while (!stop) {
            pollfd p{client, POLLOUT, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            if (::send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno != EAGAIN) {
                hungUp = true;
                return;
            }
        }
    }

    std::string reply;
    bool endless = false;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stop{false};
    std::atomic<int> requests{0};
    std::atomic<bool> hungUp{false};
    std::thread worker;
};

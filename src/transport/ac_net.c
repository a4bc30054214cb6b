/*
 * Wraps the POSIX socket calls so that callers get counts, descriptors and -1 instead of raw errno
 * handling. net_send and net_recv stop when the socket would block and report the partial count
 * through a pointer, which suits the non-blocking descriptors made here; net_recvn and net_sendn
 * loop until the full length has moved and treat would-block as an error. Both pairs repeat a call
 * that a signal interrupted. No state is kept between calls, and a helper that fails after opening
 * a descriptor closes it first.
 */
#include "transport/ac_net.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "transport/ac_log.h"

enum { SEND_TIMEOUT_SECONDS = 4, LOOKUP_ATTEMPTS = 3 };

int net_setnonblock(int fd) {
    int flags = fcntl(fd, F_GETFL, 0);
    /* The current flags are read first and O_NONBLOCK is added to them, since F_SETFL replaces the
       whole set. */
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) return -1;
    return 0;
}

/* Success is 1 here, not 0 as in the neighbouring helpers, so callers test it with "!". */
int net_setaddress(struct sockaddr_in* address, const char* ip, int port) {
    memset(address, 0, sizeof *address);
    address->sin_family = AF_INET;
    address->sin_port = htons((uint16_t)port);
    return inet_pton(AF_INET, ip, &address->sin_addr) == 1;
}

int net_addr2ip(char* text, const struct sockaddr_in* address) {
    char ip[INET_ADDRSTRLEN];
    if (inet_ntop(AF_INET, &address->sin_addr, ip, sizeof ip) == NULL) {
        perror("fail to addr convert ip");
        return -1;
    }
    snprintf(text, 22, "%s:%d", ip, ntohs(address->sin_port));
    return 0;
}

int net_ip2addr(struct in_addr* out, const char* ip) {
    if (inet_pton(AF_INET, ip, out) == 1) return 0;
    perror("fail to ip convert addr");
    return -1;
}

/* Reads errno, so it must come straight after the failed call, before anything else can change it. */
static int would_block(void) {
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

static int fail_closing(int fd) {
    close(fd);
    return -1;
}

int new_tcp_server(int port, struct sockaddr_in* address, int backlog) {
    struct sockaddr_in own;
    if (address == NULL) address = &own;
    int fd = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (fd < 0) return -1;
    int on = 1;
    /* Must precede bind: it lets a restarted server take the port while old connections still
       linger in TIME_WAIT. */
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (net_setnonblock(fd) < 0) return fail_closing(fd);
    net_setaddress(address, "0.0.0.0", port);
    if (bind(fd, (struct sockaddr*)address, sizeof *address) < 0) {
        AC_ERROR("bind failed");
        return fail_closing(fd);
    }
    if (listen(fd, backlog) < 0) {
        AC_ERROR("listen failed");
        return fail_closing(fd);
    }
    return fd;
}

/* Matters for blocking clients: a send that moves nothing for 4 seconds fails with would-block,
   which net_send takes as a full socket and net_sendn as an error. */
static void set_send_timeout(int fd) {
    struct timeval timeout = {SEND_TIMEOUT_SECONDS, 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
}

int new_tcp_client(const char* ip, int port, struct sockaddr_in* address, int blocking) {
    struct sockaddr_in own;
    if (address == NULL) address = &own;
    /* A text that is no address would connect to 0.0.0.0: refuse it instead. */
    if (ip == NULL || !net_setaddress(address, ip, port)) {
        AC_ERROR("not an ip address");
        return -1;
    }
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    if (!blocking && net_setnonblock(fd) < 0) return fail_closing(fd);
    set_send_timeout(fd);
    /* On a non-blocking socket EINPROGRESS is the normal answer: the handshake goes on in the
       kernel, and the socket turns writable when it ends. */
    if (connect(fd, (struct sockaddr*)address, sizeof *address) < 0 && errno != EINPROGRESS) {
        AC_ERROR("connect failed");
        return fail_closing(fd);
    }
    return fd;
}

int net_accept(int listen_fd, struct sockaddr_in* address, int keep_blocking) {
    struct sockaddr_in own;
    if (address == NULL) address = &own;
    int fd;
    do {
        /* accept overwrites the length, so it is set again for each try. */
        socklen_t length = sizeof *address;
        fd = accept(listen_fd, (struct sockaddr*)address, &length);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
    if (fd < 0) {
        AC_ERRORF("Failed to accept errno: %s", strerror(errno));
        return -1;
    }
    if (!keep_blocking && net_setnonblock(fd) < 0) return fail_closing(fd);
    return fd;
}

/* With 1000 bytes to send and room for 600, the second send would block, left is 400 and *sent
   becomes 600. On -1 *sent is not written. */
int net_send(int* sent, int fd, const void* data, int length) {
    const char* next = data;
    int left = length;
    while (left > 0) {
        ssize_t count = send(fd, next, (size_t)left, MSG_NOSIGNAL);
        if (count > 0) {
            next += count;
            left -= (int)count;
        } else if (count == 0 || would_block()) {
            break;
        } else if (errno != EINTR) {
            return -1;
        }
    }
    *sent = length - left;
    return 0;
}

/* The loop stops once length bytes are in, so a close right behind them is noticed only by the
   next call. A close met earlier gives -1 and leaves *received unwritten, even if some bytes were
   already copied. */
int net_recv(int* received, int fd, void* buffer, int length) {
    char* next = buffer;
    int wanted = length;
    while (wanted > 0) {
        ssize_t count = recv(fd, next, (size_t)wanted, 0);
        if (count > 0) {
            next += count;
            wanted -= (int)count;
        } else if (count == 0) {
            return -1;
        } else if (would_block()) {
            break;
        } else if (errno != EINTR) {
            return -1;
        }
    }
    *received = length - wanted;
    return 0;
}

int net_recvn(int fd, void* buffer, int length) {
    if (length <= 0) {
        if (length == 0)
            AC_ERROR("readn: richiesti ZERO bytes\\n");
        else
            AC_ERROR("readn failed: chiesto un numero NEGATIVO di bytes\\n");
        fflush(stderr);
        return length == 0 ? 0 : -1;
    }
    for (int done = 0; done < length;) {
        ssize_t count = read(fd, (char*)buffer + done, (size_t)(length - done));
        if (count > 0) {
            done += (int)count;
        } else if (count == 0) {
            fputs("readn failed: connection closed from peer\n", stderr);
            fflush(stderr);
            return -1;
        } else if (errno != EINTR) {
            perror("read failed: ");
            return -1;
        }
    }
    return length;
}

int net_sendn(int fd, const void* data, int length) {
    for (int done = 0; done < length;) {
        ssize_t count =
            send(fd, (const char*)data + done, (size_t)(length - done), MSG_WAITALL | MSG_NOSIGNAL);
        if (count > 0)
            done += (int)count;
        else if (count == 0 || errno != EINTR)
            return -1;
    }
    return length;
}

/* Only the temporary failure EAI_AGAIN is retried, at most three tries in all; seeding status with
   it lets the first try run. */
static int lookup(const char* host, struct addrinfo** answer) {
    const struct addrinfo hints = {.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    int status = EAI_AGAIN;
    for (int attempt = 0; attempt < LOOKUP_ATTEMPTS && status == EAI_AGAIN; ++attempt)
        status = getaddrinfo(host, NULL, &hints, answer);
    return status == 0 ? 0 : -1;
}

int net_host2ip(const char* host, char* text, int size) {
    struct addrinfo* answer = NULL;
    if (host == NULL || size <= 0 || lookup(host, &answer) < 0) return -1;
    struct sockaddr_in address;
    memcpy(&address, answer->ai_addr, sizeof address);
    const uint8_t* bytes = (const uint8_t*)&address.sin_addr;
    int written =
        snprintf(text, (size_t)size, "%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
    freeaddrinfo(answer);
    return written < size ? 0 : -1;
}

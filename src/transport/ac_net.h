/* Thin helpers over POSIX IPv4 TCP sockets: non-blocking mode, addresses, listening and
 * connecting sockets, accepting, sending and receiving with interrupted and would-block
 * calls handled, and name look-up. Sends never raise SIGPIPE: a reset connection is an
 * ordinary send error. */
#ifndef TIPOFF_TRANSPORT_AC_NET_H
#define TIPOFF_TRANSPORT_AC_NET_H

#include <netinet/in.h>

#ifdef __cplusplus
extern "C" {
#endif

int net_setnonblock(int fd);
/* Fills the record; 1 when the text is a dotted IPv4 address, 0 otherwise. */
int net_setaddress(struct sockaddr_in* address, const char* ip, int port);
/* Writes "ip:port" into text, which holds at least 22 bytes. 0, or -1. */
int net_addr2ip(char* text, const struct sockaddr_in* address);
int net_ip2addr(struct in_addr* out, const char* ip);

/* A non-blocking socket listening on every local address at the port; -1 on failure. */
int new_tcp_server(int port, struct sockaddr_in* address, int backlog);
/* A socket whose connection to the dotted address has been started; -1 on failure, also
 * when ip is not a dotted IPv4 address (a host name is looked up with net_host2ip). */
int new_tcp_client(const char* ip, int port, struct sockaddr_in* address, int blocking);
/* The accepted descriptor, 0 when no connection waits, -1 on failure. */
int net_accept(int listen_fd, struct sockaddr_in* address, int keep_blocking);

/* As much as the socket takes or holds now; the count through the first argument. 0, or -1
 * on an error (for net_recv also when the peer has closed). */
int net_send(int* sent, int fd, const void* data, int length);
int net_recv(int* received, int fd, void* buffer, int length);
/* Exactly length bytes, waiting as needed (for blocking sockets): length, or -1. */
int net_recvn(int fd, void* buffer, int length);
int net_sendn(int fd, const void* data, int length);

/* The host's first IPv4 address as dotted text, bounded by size. 0, or -1. */
int net_host2ip(const char* host, char* text, int size);

#ifdef __cplusplus
}
#endif

#endif

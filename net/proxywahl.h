#pragma once

#include <QByteArray>
#include <QUrl>

// The proxy a request to `adresse` goes through, chosen from the environment as libcurl 7.88 chooses it:
// http_proxy for http (never HTTP_PROXY, which a web server may set for a program it runs), https_proxy or
// HTTPS_PROXY for https, else all_proxy or ALL_PROXY, an empty one counting as unset; none for a host that
// no_proxy (or NO_PROXY) names. no_proxy is "*" alone, or entries parted by commas, spaces and tabs (a line's
// end parts nothing: it belongs to the entry): a name, which holds the names in its domain, a domain with a
// leading dot, an IPv4 address, which is that address alone, or one with /bits, its range (the bits read as
// the number they begin with). "" for none. Chosen here rather than by curl, so that a failure can name the
// party that failed.
//
// Chosen otherwise than curl on purpose: this machine's own addresses (localhost, 127.0.0.0/8, ::1) always
// go direct, since a proxy can't reach them; and an IPv6 host is compared with each entry as an address, so
// that an entry in brackets, one written otherwise ("fd12:0::1") and a range with /bits hold it, where curl
// compares the text alone.
QByteArray ProxyFuer(const QUrl& adresse);

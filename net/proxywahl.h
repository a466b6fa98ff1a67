#pragma once

#include <QByteArray>
#include <QUrl>

// The proxy a request to `adresse` goes through, chosen from the environment as curl chooses it: http_proxy
// for http (never HTTP_PROXY, which a web server may set for a program it runs), https_proxy or HTTPS_PROXY
// for https, else all_proxy or ALL_PROXY; none for a host that no_proxy (or NO_PROXY) names: "*", a name,
// which holds the names in its domain, a domain with a leading dot, an address, which is that address alone
// (an IPv6 one with or without brackets), or an address with /bits, its range. None for this machine's own
// addresses either, which a proxy can't reach. "" for none. Chosen here rather than by curl, so that a
// failure can name the party that failed.
QByteArray ProxyFuer(const QUrl& adresse);

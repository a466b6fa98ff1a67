#pragma once

#include <QByteArray>
#include <QUrl>

// The proxy a request to `adresse` goes through, chosen from the environment as curl chooses it: http_proxy
// for http (never HTTP_PROXY, which a web server may set for a program it runs), https_proxy or HTTPS_PROXY
// for https, else all_proxy or ALL_PROXY; none for a host that no_proxy (or NO_PROXY) names, by its name, a
// domain it lies in, its address or an address range, and none for this machine's own addresses, which a
// proxy can't reach. "" for none. Chosen here rather than by curl, so that a failure can name the party
// that failed.
QByteArray ProxyFuer(const QUrl& adresse);

// localhost, 127.0.0.0/8 and ::1 (also as an IPv4-mapped address).
bool IstDieserRechner(const QString& host);

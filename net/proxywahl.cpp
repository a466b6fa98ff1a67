#include "net/proxywahl.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <cstring>

namespace {

// The first of the environment variables that is set; an empty one counts as unset, as curl reads them.
QByteArray ersteGesetzte(std::initializer_list<const char*> namen) {
    for (const char* name : namen)
        if (QByteArray wert = qgetenv(name); !wert.isEmpty())
            return wert;
    return {};
}

// The address `text` as bytes, of `familie`; false when it is not one.
bool alsAdresse(int familie, const QByteArray& text, unsigned char (&bytes)[16]) {
    return inet_pton(familie, text.constData(), bytes) == 1;
}

// `host` lies in the range `netz`/`bits`; with 0 bits it is `netz` itself.
bool imBereich(int familie, const unsigned char (&host)[16], const QByteArray& netz, unsigned bits) {
    unsigned char b[16] = {};
    const unsigned laenge = familie == AF_INET ? 32 : 128;
    if (bits == 0)
        bits = laenge;
    if (bits > laenge || !alsAdresse(familie, netz, b))
        return false;
    const unsigned ganze = bits / 8;
    if (std::memcmp(host, b, ganze) != 0)
        return false;
    if (bits % 8 == 0)
        return true;
    const auto maske = static_cast<unsigned char>(0xff << (8 - bits % 8));
    return (host[ganze] & maske) == (b[ganze] & maske);
}

// An entry for an address, with or without "/bits", which are read as curl reads them: the number they
// begin with, so "/24x" is /24 and "/" is the address alone, a negative one none at all. An IPv6 one may
// stand in brackets.
bool adresseTrifft(int familie, const unsigned char (&host)[16], QByteArray eintrag) {
    // curl copies an entry into 128 bytes to read it: a longer one is no address.
    if (eintrag.size() >= 128)
        return false;
    unsigned bits = 0;
    if (const qsizetype schraeg = eintrag.indexOf('/'); schraeg >= 0) {
        bits = static_cast<unsigned>(
            static_cast<int>(std::strtol(eintrag.constData() + schraeg + 1, nullptr, 10)));
        eintrag.truncate(schraeg);
    }
    if (familie == AF_INET6 && eintrag.startsWith('[') && eintrag.endsWith(']'))
        eintrag = eintrag.mid(1, eintrag.size() - 2);
    return imBereich(familie, host, eintrag, bits);
}

// A name matches itself and the names in its domain; a trailing dot of either, and a leading one of the
// entry, don't count.
bool nameTrifft(QByteArray host, QByteArray eintrag) {
    if (host.endsWith('.'))
        host.chop(1);
    if (eintrag.endsWith('.'))
        eintrag.chop(1);
    if (eintrag.startsWith('.'))
        eintrag.remove(0, 1);
    if (eintrag.isEmpty())
        return false;
    host = host.toLower();
    eintrag = eintrag.toLower();
    return host == eintrag || host.endsWith('.' + eintrag);
}

bool ohneProxy(const QByteArray& host, const QByteArray& liste) {
    // "*" alone, not among others nor with blanks around it.
    if (liste == "*")
        return true;
    int familie = 0;
    unsigned char bytes[16] = {};
    if (alsAdresse(AF_INET, host, bytes))
        familie = AF_INET;
    else if (alsAdresse(AF_INET6, host, bytes))
        familie = AF_INET6;
    // Entries end at a comma, a space or a tab; any other character, a line's end too, is part of one.
    QByteArray eintrag;
    for (qsizetype i = 0; i <= liste.size(); ++i) {
        const char c = i < liste.size() ? liste[i] : ',';
        if (c != ',' && c != ' ' && c != '\t') {
            eintrag += c;
            continue;
        }
        if (!eintrag.isEmpty() &&
            (familie == 0 ? nameTrifft(host, eintrag) : adresseTrifft(familie, bytes, eintrag)))
            return true;
        eintrag.clear();
    }
    return false;
}

// localhost, 127.0.0.0/8 and ::1 (also as an IPv4-mapped address).
bool istDieserRechner(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QByteArray name = host.toLatin1();
    unsigned char bytes[16] = {};
    if (alsAdresse(AF_INET, name, bytes))
        return bytes[0] == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, name.constData(), &v6) == 1)
        return IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127);
    return false;
}

} // namespace

QByteArray ProxyFuer(const QUrl& adresse) {
    const QString host = adresse.host(QUrl::FullyEncoded);
    if (istDieserRechner(host))
        return {};
    const QByteArray proxy = adresse.scheme() == u"https"
                                 ? ersteGesetzte({"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
                                 : ersteGesetzte({"http_proxy", "all_proxy", "ALL_PROXY"});
    if (proxy.isEmpty() || ohneProxy(host.toLatin1(), ersteGesetzte({"no_proxy", "NO_PROXY"})))
        return {};
    return proxy;
}

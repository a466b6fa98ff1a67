/*
 * Accepts only valid http or https URLs that name a host.
 */
#include "core/webadresse.h"

bool IstWebAdresse(const QUrl& adresse) {
    return adresse.isValid() && (adresse.scheme() == u"http" || adresse.scheme() == u"https") &&
           !adresse.host().isEmpty();
}

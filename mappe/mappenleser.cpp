/*
 * Wraps the virtual reads so that a failed allocation gives an empty or false answer instead of an
 * exception.
 */
#include "mappe/mappenleser.h"

#include <new>

QStringList MappenLeser::blattNamen() const {
    try {
        return namen();
    } catch (const std::bad_alloc&) {
        return {};
    }
}

bool MappenLeser::blattLesen(const QString& name, Blattinhalt& inhalt) {
    try {
        return inhaltLesen(name, inhalt);
    } catch (const std::bad_alloc&) {
        // Nothing partly read is left behind.
        inhalt = Blattinhalt();
        return false;
    }
}

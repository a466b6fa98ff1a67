/*
 * Turns an xscreensaver-style argument list into a Hostaufruf, then resolves its target into a
 * Hostfenster from the --window-id value or the XSCREENSAVER_WINDOW variable. HostaufrufAus keeps
 * the last of each option and the first unrelated argument. FensternummerLesen accepts only plain
 * decimal or 0x-hex numbers from 1 up to the 32-bit maximum. FensternummerText writes a number
 * back in the host's hex form.
 */
#include "saver/hostaufruf.h"

#include <limits>

namespace {

const QString variable = QStringLiteral("XSCREENSAVER_WINDOW");

// "root" for "-root" and "--root"; empty for anything that is not an option.
QString Optionsname(const QString& argument) {
    // "--" is tested first, so "--root" gives "root" and not "-root". A lone "-" gives an empty
    // name and counts as unknown.
    if (argument.startsWith(u"--"))
        return argument.mid(2);
    if (argument.startsWith(u'-'))
        return argument.mid(1);
    return QString();
}

} // namespace

Hostaufruf HostaufrufAus(const QStringList& argumente) {
    QString wurzel, eigenes, id, unbekannt;
    bool idOhneWert = false;
    QString idWert;
    // A repeated option overwrites the earlier one; only the first unrelated argument is kept, for
    // the message.
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& argument = argumente[i];
        const QString name = Optionsname(argument);
        if (name == u"root") {
            wurzel = argument;
        } else if (name == u"window") {
            eigenes = argument;
        } else if (name == u"window-id") {
            id = argument;
            // If --window-id comes last, its value stays empty. Otherwise ++i consumes the value,
            // so it is not read as an option or as an unknown argument.
            idOhneWert = i + 1 >= argumente.size();
            if (!idOhneWert)
                idWert = argumente[++i];
        } else if (unbekannt.isEmpty()) {
            unbekannt = argument;
        }
    }

    Hostaufruf aufruf;
    if (!id.isEmpty()) {
        aufruf.ziel = Hostaufruf::Ziel::FensterId;
        aufruf.option = id;
        aufruf.fensterId = idWert;
    } else if (!wurzel.isEmpty()) {
        aufruf.ziel = Hostaufruf::Ziel::Wurzel;
        aufruf.option = wurzel;
    } else if (!eigenes.isEmpty()) {
        aufruf.ziel = Hostaufruf::Ziel::EigenesFenster;
        aufruf.option = eigenes;
    } else {
        // With no host option, the result is Keins and carries no error, even if there were other
        // arguments.
        return aufruf;
    }
    // A missing window number is reported in preference to an unknown argument.
    if (idOhneWert)
        aufruf.fehler = QStringLiteral("%1 needs a window number").arg(id);
    else if (!unbekannt.isEmpty())
        aufruf.fehler = QStringLiteral("unknown option \"%1\" beside %2").arg(unbekannt, aufruf.option);
    return aufruf;
}

std::optional<quint32> FensternummerLesen(const QString& text) {
    // "0x" alone leaves no digits: the loop passes, toULongLong fails, and the result is nullopt.
    const bool hex = text.startsWith(u"0x", Qt::CaseInsensitive);
    const QString ziffern = hex ? text.mid(2) : text;
    // toULongLong would take blanks and signs; a window number is plain digits only.
    for (const QChar c : ziffern) {
        const char16_t u = c.unicode();
        const bool ziffer =
            (u >= u'0' && u <= u'9') || (hex && ((u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')));
        if (!ziffer)
            return std::nullopt;
    }
    bool ok = false;
    const qulonglong zahl = ziffern.toULongLong(&ok, hex ? 16 : 10);
    // For example, "0x1a00005" gives 27262981, while "4294967296" and "0" give nullopt.
    if (!ok || zahl == 0 || zahl > std::numeric_limits<quint32>::max())
        return std::nullopt;
    return quint32(zahl);
}

Hostfenster HostfensterAus(const Hostaufruf& aufruf, const std::optional<QString>& xscreensaverWindow) {
    Hostfenster fenster;
    QString text;
    // Only --window-id reads its own value. Every other target, --window included, uses the
    // variable when it is set.
    if (aufruf.ziel == Hostaufruf::Ziel::FensterId) {
        fenster.herkunft = aufruf.option;
        text = aufruf.fensterId;
    } else if (!xscreensaverWindow) {
        // The variable is unset, so the target is the root window and no number is read.
        fenster.wurzel = true;
        fenster.herkunft = aufruf.option;
        return fenster;
    } else {
        fenster.herkunft = variable;
        text = *xscreensaverWindow;
    }
    // A variable that is set but empty, or an empty --window-id value, is an error rather than the
    // root window.
    if (text.isEmpty()) {
        fenster.fehler = QStringLiteral("%1 is empty: it must name a window").arg(fenster.herkunft);
    } else if (const auto nummer = FensternummerLesen(text)) {
        fenster.nummer = *nummer;
    } else {
        fenster.fehler = QStringLiteral("%1 \"%2\" is not a window number (decimal, or hexadecimal after 0x)")
                             .arg(fenster.herkunft, text);
    }
    return fenster;
}

QString FensternummerText(quint32 nummer) {
    // Writes lowercase hex without padding: 27262981 becomes "0x1a00005".
    return QStringLiteral("0x%1").arg(nummer, 0, 16);
}

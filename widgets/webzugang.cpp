#include "widgets/webzugang.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>

namespace {

class SystemProxy : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& anfrage) override {
        return systemProxyForQuery(anfrage);
    }
};

} // namespace

QNetworkAccessManager* WebZugang(QObject* parent) {
    auto* netz = new QNetworkAccessManager(parent);
    netz->setProxyFactory(new SystemProxy);
    return netz;
}

QNetworkRequest WebAnfrage(const QUrl& adresse) {
    QNetworkRequest anfrage(adresse);
    anfrage.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    anfrage.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    anfrage.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Mq"));
    // Redirects are followed by WebAbruf, one request per hop: Qt's own following loses the answer when the
    // server closes the connection after each hop.
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return anfrage;
}

void AntwortVerwerfen(QPointer<QNetworkReply>& antwort, QObject* empfaenger, bool sofort) {
    if (!antwort)
        return;
    QNetworkReply* a = antwort;
    antwort = nullptr;
    QObject::disconnect(a, nullptr, empfaenger, nullptr);
    // Deleting the reply ends its request too. Aborted while it announces its head, Qt would still set the
    // error of a 4xx or 5xx answer afterwards, and warn.
    if (sofort && a->error() == QNetworkReply::NoError)
        a->abort();
    a->deleteLater();
}

#pragma once

#include <QUrl>

// The only addresses the program opens, fetches or downloads: http and https with a host.
bool IstWebAdresse(const QUrl& adresse);

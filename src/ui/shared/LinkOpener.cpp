/*
 * Opens a link through the desktop, but only after its scheme has passed a short list of allowed
 * kinds.
 */
#include "ui/shared/LinkOpener.h"

#include <QDesktopServices>
#include <QString>

namespace vornex {

bool IsOpenableLink(const QUrl& url) {
    // Text without a scheme, such as a bare host name, counts as relative and is refused.
    if (!url.isValid() || url.isRelative()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto")) return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool OpenLink(std::string_view link) {
    const QUrl url(QString::fromUtf8(link.data(), static_cast<qsizetype>(link.size())).trimmed(),
                   QUrl::StrictMode);
    if (!IsOpenableLink(url)) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace vornex

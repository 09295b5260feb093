#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

namespace vornex::test {

// A session bus daemon of the test's own, ended with the object.
class PrivateBus {
  public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    [[nodiscard]] const QString& Address() const { return address_; }
    // A new connection to the bus under `name` (one per side of a test).
    [[nodiscard]] QDBusConnection Connect(const QString& name);

  private:
    QString address_;
    qint64 pid_ = 0;
    QStringList names_;
};

// Every PropertiesChanged of one interface, as received.
class PropertiesRecorder : public QObject {
    Q_OBJECT

  public:
    std::vector<QVariantMap> changes;

  public slots:
    void Changed(const QString& interface, const QVariantMap& changed,
                 const QStringList& invalidated);
};

}  // namespace vornex::test

#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QString>
#include <QVariantMap>

namespace vornex {

// The standard properties interface of our bus object, answered by us rather
// than by the bus library: a write takes exactly the property's own type, so
// "no", 2.5 or an array for a boolean is InvalidArgs and changes nothing
// (the library would convert them). Reads go to the object's properties.
class PropertyAccess : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.DBus.Properties")

  public:
    // `object` holds the properties of `interface` and owns the adaptor.
    PropertyAccess(QObject* object, QString interface);
    // The connection the object is offered on: errors are answered there.
    void Bind(const QDBusConnection& connection) { connection_ = connection; }

  public slots:
    QDBusVariant Get(const QString& interface, const QString& name, const QDBusMessage& call);
    QVariantMap GetAll(const QString& interface, const QDBusMessage& call);
    void Set(const QString& interface, const QString& name, const QDBusVariant& value,
             const QDBusMessage& call);

  private:
    // Answers `call` with an error instead of its reply.
    void Refuse(const QDBusMessage& call, QDBusError::ErrorType type, const QString& text);
    // Answers with an error and returns false for another interface.
    bool OurInterface(const QString& interface, const QDBusMessage& call);

    QObject& object_;
    QString interface_;
    QDBusConnection connection_{QString()};
};

}  // namespace vornex

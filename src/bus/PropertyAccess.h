#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusContext>
#include <QDBusVariant>
#include <QString>
#include <QVariantMap>

namespace vornex {

// The standard properties interface of our bus object, answered by us rather
// than by the bus library: a write takes exactly the property's own type, so
// "no", 2.5 or an array for a boolean is InvalidArgs and changes nothing
// (the library would convert them). Reads go to the object's properties.
class PropertyAccess : public QDBusAbstractAdaptor, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.DBus.Properties")

  public:
    // `object` holds the properties of `interface` and owns the adaptor.
    PropertyAccess(QObject* object, QString interface);

  public slots:
    QDBusVariant Get(const QString& interface, const QString& name);
    QVariantMap GetAll(const QString& interface);
    void Set(const QString& interface, const QString& name, const QDBusVariant& value);

  private:
    // Answers with an error and returns false for another interface.
    bool OurInterface(const QString& interface);

    QObject& object_;
    QString interface_;
};

}  // namespace vornex

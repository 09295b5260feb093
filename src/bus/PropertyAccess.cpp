/*
 * Answers Get, GetAll and Set of the standard properties interface from the Qt properties of the
 * object it is attached to. Each call first checks the interface name, then looks the property up
 * through the meta-object, and a refusal goes out as an error reply on the bound connection. Bind
 * therefore has to come before the first call that may be refused.
 */
#include "bus/PropertyAccess.h"

#include <QDBusError>
#include <QMetaProperty>
#include <utility>

namespace vornex {
namespace {

// The object's own properties, without QObject's.
QMetaProperty PropertyOf(const QObject& object, const QString& name) {
    // An unknown name gives index -1, and QObject's own properties such as objectName come first
    // in the index order. The one comparison below rejects both, and the caller sees an invalid
    // property.
    const QMetaObject* meta = object.metaObject();
    const int index = meta->indexOfProperty(name.toUtf8().constData());
    if (index < QObject::staticMetaObject.propertyCount()) return {};
    return meta->property(index);
}

}  // namespace

PropertyAccess::PropertyAccess(QObject* object, QString interface)
    : QDBusAbstractAdaptor(object), object_(*object), interface_(std::move(interface)) {}

void PropertyAccess::Refuse(const QDBusMessage& call, QDBusError::ErrorType type,
                            const QString& text) {
    // Marking the reply as delayed stops the bus library from sending the slot's return value as
    // well, so the empty values returned after a refusal never reach the caller.
    call.setDelayedReply(true);
    connection_.send(call.createErrorReply(type, text));
}

bool PropertyAccess::OurInterface(const QString& interface, const QDBusMessage& call) {
    // D-Bus lets a caller leave the interface name empty, which is taken here as this object's
    // interface.
    if (interface.isEmpty() || interface == interface_) return true;
    Refuse(call, QDBusError::UnknownInterface,
           QStringLiteral("no interface %1 on this object").arg(interface));
    return false;
}

QDBusVariant PropertyAccess::Get(const QString& interface, const QString& name,
                                 const QDBusMessage& call) {
    if (!OurInterface(interface, call)) return {};
    const QMetaProperty property = PropertyOf(object_, name);
    if (!property.isValid()) {
        Refuse(call, QDBusError::UnknownProperty, QStringLiteral("no property %1").arg(name));
        return {};
    }
    return QDBusVariant(property.read(&object_));
}

QVariantMap PropertyAccess::GetAll(const QString& interface, const QDBusMessage& call) {
    if (!OurInterface(interface, call)) return {};
    QVariantMap all;
    const QMetaObject* meta = object_.metaObject();
    // Starting after QObject's properties keeps objectName out of the answer, in line with what
    // Get accepts.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        all.insert(QString::fromLatin1(property.name()), property.read(&object_));
    }
    return all;
}

void PropertyAccess::Set(const QString& interface, const QString& name, const QDBusVariant& value,
                         const QDBusMessage& call) {
    if (!OurInterface(interface, call)) return;
    const QMetaProperty property = PropertyOf(object_, name);
    // The order decides the error: an unknown name first, then a read-only property, and the
    // value's type last. A string sent to a boolean property thus ends as InvalidArgs before the
    // setter is reached.
    if (!property.isValid()) {
        Refuse(call, QDBusError::UnknownProperty, QStringLiteral("no property %1").arg(name));
    } else if (!property.isWritable()) {
        Refuse(call, QDBusError::PropertyReadOnly,
               QStringLiteral("the property %1 is read-only").arg(name));
    } else if (value.variant().metaType() != property.metaType()) {
        Refuse(call, QDBusError::InvalidArgs,
               QStringLiteral("%1 takes a value of type %2")
                   .arg(name, QString::fromLatin1(property.typeName())));
    } else {
        property.write(&object_, value.variant());
    }
}

}  // namespace vornex

#pragma once
// Lectura de un libro .xlsx escrito por el programa, para las pruebas: una parte del zip por su
// nombre y los nombres de sus hojas.
//
//   EXPECT_EQ(HojasLibroXlsx(archivo), (QStringList{"Cuenta Corriente", "Caja"}));
#include <QByteArray>
#include <QString>
#include <QStringList>

/// Una parte del zip por su nombre ("xl/workbook.xml"), leída desde el directorio central; vacía si no está.
QByteArray ParteLibroXlsx(const QString& libro, const QString& parte);
/// Los nombres de las hojas, en su orden.
QStringList HojasLibroXlsx(const QString& libro);

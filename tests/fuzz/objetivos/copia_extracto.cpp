// La copia marcada de un extracto de banco (LibroXlsx::GuardarCopiaConTextos) sobre un libro .xlsx
// entero: un libro que el lector no puede leer es ErrorXls y no deja copia; uno que se copia da un
// libro que el mismo lector lee, con los textos puestos en sus celdas de la hoja activa.
#include "Objetivo.h"
#include "platform/LibroXlsx.h"
#include <QFile>

ERP_OBJETIVO(copia_extracto) {
    const QString ruta = Fuzz::Archivo(datos, largo, QStringLiteral("xlsx"));
    const QString copia = Fuzz::Carpeta() + QStringLiteral("/copia.xlsx");
    QFile::remove(copia);
    // La columna de los resultados de la conciliación (la quinta), una celda de la primera fila y
    // una lejana.
    const std::map<std::pair<int, int>, QString> textos{{{0, 4}, QStringLiteral("VALOR ENCONTRADO")},
                                                         {{1, 4}, QStringLiteral("VALOR NO ENCONTRADO & <otro>")},
                                                         {{0, 0}, QStringLiteral("Fecha")},
                                                         {{40, 2}, QStringLiteral("ñandú \"x\"")}};
    try {
        LibroXlsx::GuardarCopiaConTextos(ruta, copia, textos);
    } catch (const ErrorXls&) {
        if (QFile::exists(copia)) Fuzz::Falla("copia_extracto", QStringLiteral("un libro rechazado dejó una copia"));
        return 0;
    } catch (const std::runtime_error&) {
        return 0;
    }
    HojaLeida leida;
    try {
        leida = LibroXlsx::LeerHojaActiva(copia);
    } catch (const ErrorXls& e) {
        // Un libro que el lector no puede leer tenía que rechazarse en vez de copiarse.
        bool original = true;
        try {
            LibroXlsx::LeerHojaActiva(ruta);
        } catch (const ErrorXls&) {
            original = false;
        }
        Fuzz::Falla("copia_extracto", QStringLiteral("la copia no se puede leer%1: ")
                                          .arg(original ? QString() : QStringLiteral(" (ni el libro, que se copió en vez de rechazarse)")) +
                                          e.Mensaje());
    }
    for (const auto& [celda, texto] : textos)
        if (leida.value(celda.first).value(celda.second) != texto &&
            !(celda.first >= leida.size() && Fuzz::Omitida(QStringLiteral("GuardarCopiaConTextos:fila nueva"))))
            Fuzz::Falla("copia_extracto", QStringLiteral("la celda (%1, %2) de la copia dice \"%3\" en lugar de \"%4\"")
                                              .arg(celda.first)
                                              .arg(celda.second)
                                              .arg(leida.value(celda.first).value(celda.second), texto));
    return 0;
}

#pragma once
// Interior del Recordset, compartido con el acceso a datos (que lo llena y graba sus lotes).
#include "core/datos/Recordset.h"
#include <QHash>
#include <unordered_map>

struct Recordset::Datos {
    std::vector<InfoCampo> campos;
    QHash<QString, int> indice;                 // nombre en mayúsculas -> posición
    QHash<QString, int> exacto;                 // nombre tal cual -> posición (sin copiar el texto)
    std::vector<QVariant> valores;              // fila física * campos + columna
    std::vector<Estado> estados;                // por fila física
    std::vector<bool> enviadas;                 // baja ya grabada: la fila no existe más
    std::unordered_map<qint64, std::vector<QVariant>> originales;  // filas cambiadas
    std::vector<qint64> vista;                  // filas visibles, en orden
    qint64 pos = 0;                             // índice en `vista`; <0 BOF, >= size EOF
    bool bof = true;
    bool editable = false;
    QString tabla;
    QString base;
    QString cadena;                             // cadena de conexión de origen
    QString orden;
    std::function<bool(const Recordset&)> filtro;

    int nc() const { return int(campos.size()); }
    qint64 filas() const { return qint64(estados.size()); }
    void agregarCampo(const InfoCampo& c) {
        indice.insert(c.Name.toUpper(), int(campos.size()));
        exacto.insert(c.Name, int(campos.size()));
        campos.push_back(c);
    }
    /// Agrega una fila física al final (sin tocar la vista).
    qint64 agregarFila() {
        const qint64 f = filas();
        for (int i = 0; i < nc(); ++i) valores.emplace_back();
        estados.push_back(Estado::SinCambios);
        enviadas.push_back(false);
        return f;
    }
    QVariant& valor(qint64 fila, int col) { return valores[size_t(fila * nc() + col)]; }
    const QVariant& valor(qint64 fila, int col) const { return valores[size_t(fila * nc() + col)]; }
    void reconstruirVista();
};

namespace RecordsetInterno {
/// Convierte un valor al tipo del campo (para asignaciones y para CopiarRs).
QVariant Convertir(const InfoCampo& c, const QVariant& v);
/// Lectura rápida de "yyyy-MM-dd[ HH:mm:ss[.zzz]]" (el formato de fechas de SQLite).
QDateTime LeerFechaTexto(const QString& s);
}

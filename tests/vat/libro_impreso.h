#pragma once
// Un libro de IVA impreso por el motor de reportes, leído como lo ve quien lo mira: los renglones
// de detalle (el texto de cada control, por página y alto en la hoja), los totales de cada grupo,
// los del pie y los textos que no entran en su lugar; y las sumas de sus columnas de importes.
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include "reports/DisenoReporte.h"
#include "reports/MotorReporte.h"
#include "reports/PaginasReporte.h"
#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <vector>

namespace ImpresoLibro {

struct Impreso {
    Reportes::Diseno diseno;
    Reportes::DocumentoPaginas doc;
    /// Cada renglón de detalle: control → texto.
    std::vector<std::map<QString, QString>> renglones;
    /// Los totales de cada grupo impreso (GroupFooter1), en su orden.
    std::vector<std::map<QString, QString>> grupos;
    /// Los controles del pie con su texto.
    std::map<QString, QString> totales;
    QStringList desajustes;
};

inline Reportes::Diseno Diseno(int numero) { return Reportes::Diseno::Cargar(QStringLiteral(ERP_FUENTES "/RPT/%1.rpx").arg(numero)); }

/// Imprime el diseño sobre las filas (sin el objeto reporte: las rutinas del diseño no corren).
inline Impreso Imprimir(int numero, Recordset filas) {
    Impreso l;
    l.diseno = Diseno(numero);
    if (filas.RecordCount() > 0) filas.MoveFirst();
    Reportes::MotorReporte motor(l.diseno, filas, nullptr);
    l.doc = motor.Ejecutar();
    l.desajustes = l.doc.Desajustes();
    // Cada control de la sección con su alto en ella: lo que se imprime a la misma distancia del
    // suyo es del mismo renglón o del mismo total de grupo (aunque vaya en dos renglones).
    std::map<QString, int> detalle, grupo;
    std::set<QString> pie;
    for (const Reportes::Control& c : l.diseno.Sec(Reportes::Detail).Controles) detalle[c.Nombre] = c.Top;
    for (const Reportes::Control& c : l.diseno.Sec(Reportes::GroupFooter1).Controles) grupo[c.Nombre] = c.Top;
    for (const Reportes::Control& c : l.diseno.Sec(Reportes::ReportFooter).Controles) pie.insert(c.Nombre);
    std::map<std::pair<int, int>, std::map<QString, QString>> porAlto, porGrupo;
    for (int i = 0; i < l.doc.Cantidad(); ++i)
        for (const Reportes::Elemento& e : l.doc.paginas[size_t(i)].elementos) {
            if (e.tipo != Reportes::Elemento::Texto) continue;
            if (pie.count(e.control)) l.totales[e.control] = e.texto;
            else if (const auto d = detalle.find(e.control); d != detalle.end()) porAlto[{i, e.rect.top() - d->second}][e.control] = e.texto;
            else if (const auto g = grupo.find(e.control); g != grupo.end()) porGrupo[{i, e.rect.top() - g->second}][e.control] = e.texto;
        }
    for (auto& [lugar, r] : porAlto) l.renglones.push_back(r);
    for (auto& [lugar, g] : porGrupo) l.grupos.push_back(g);
    return l;
}

/// Los controles de importes (formato de dinero) de una sección del diseño y la columna que muestran.
inline std::map<QString, QString> Importes(const Reportes::Diseno& d, Reportes::IndiceSeccion s) {
    std::map<QString, QString> r;
    for (const Reportes::Control& c : d.Sec(s).Controles)
        if (c.EsCampo() && c.Formato == QLatin1String("##,###,##0.00")) r[c.Nombre] = c.DataField;
    return r;
}

/// La suma de los importes impresos de los controles dados (los que faltan no suman).
inline Importe Suma(const std::map<QString, QString>& textos, const QStringList& controles) {
    Importe s;
    for (const QString& c : controles)
        if (const auto it = textos.find(c); it != textos.end()) s += Reportes::NumeroDeTexto(it->second);
    return s;
}

/// Las partes de un renglón o del pie: sus controles de importes salvo el del total y los que no
/// son partes del total (subtotales, participaciones), nombrados por la columna que muestran.
inline QStringList Partes(const std::map<QString, QString>& importes, const QString& total, const QStringList& fuera) {
    QStringList l;
    for (const auto& [control, columna] : importes)
        if (columna != total && !fuera.contains(columna)) l << control;
    return l;
}
inline QString Control(const std::map<QString, QString>& importes, const QString& columna) {
    for (const auto& [control, c] : importes)
        if (c == columna) return control;
    return QString();
}

} // namespace ImpresoLibro

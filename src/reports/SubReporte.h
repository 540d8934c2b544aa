#pragma once
// El objeto subreporte: lo que el reporte pone en los controles de subreporte de un diseño
// ("SubReporte1", "SubReporte2", "SubReporte3", "SubReportTipos") antes de cargarle un
// subdiseño de RPT y ligarle sus datos (rptReporte::NuevoSubreporte).
//
// Su diseño propio, el que imprime mientras no se le carga otro, es la lista de imputaciones
// contables de un comprobante: grupo por `tipo` con los títulos "Cuenta", "Código Financiero",
// "Debe", "Haber" e "Imputación Contable" y una línea por cuenta.
//
// Además lleva el código de sección de dos subdiseños de la planta de granos, que se eligen
// por la identificación del subdiseño (Reportes::Diseno::Identificacion):
//  - 302: promedios de calidad de las entradas (proteína, RTB, RCS y crios) por grupo;
//  - 707: ingreso a planta por tipo con porcentajes, kilos por hora y un gráfico.
// Con otra identificación el subreporte imprime su diseño tal cual.
#include "rptReporte.h"
#include "core/base/Importe.h"

class SubReporte : public rptReporte {
public:
    /// Un subreporte con la lista de imputaciones como diseño.
    SubReporte();

    /// La lista de imputaciones contables (el diseño propio del subreporte).
    static Reportes::Diseno DisenoImputaciones();
    /// Identificación del diseño cargado (0 = ninguna).
    int Identificacion() const { return Layout().Identificacion; }

    void Formatear(Reportes::IndiceSeccion s) override;

    /// Un promedio de calidad del grupo (302): las cifras distintas de 0 sumadas y cuántas son (en 64
    /// bits: un grupo de más de 32.767 entradas no da vuelta el divisor).
    struct PromedioCalidad {
        Importe total;
        qint64 cantidad = 0;
        /// Suma la cifra de la fila (ya escalada) y la cuenta cuando no es 0.
        void Sumar(const Importe& cifra);
        /// total ÷ divisor ÷ cantidad; 0 sin cifras o con el total en 0.
        Importe Valor(int64_t divisor) const;
    };

private:
    void Detail_Format();
    void GroupFooter1_Format();
    /// Etiqueta de los encabezados (`Label1`, `label2`) cuyo Tag lleva un valor de referencia.
    Importe TagEncabezado(const QString& nombre);

    // Promedios de calidad (302) entre el detalle y el pie del grupo.
    PromedioCalidad proteina_, rtb_, rcs_, crios_;
    // Suma de kilos por hora de las especies que cuentan (707).
    Importe totalHoras_;
};

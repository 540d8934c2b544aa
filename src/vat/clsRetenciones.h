#pragma once
// Retenciones que la institución practica al pagar a un proveedor: ganancias (tabla RGCtaCte),
// ingresos brutos (RIBCtaCte) e IVA (renglones con la forma de la tabla IVA).
//
// Un objeto sirve a una aplicación de pago. Quien aplica el pago:
//  1. al elegir la parte fija `fpago` y abre los tres conjuntos (getRetencionGanancias con la
//     parte, getRetencionIngBrutos, getRetencionIVA);
//  2. cada vez que cambian los comprobantes aplicados o los datos impositivos llama a
//     CalcularGanancias, CalcularIngBrutos y CalcularIVA, y lee los importes: ganancias el
//     sngRetTotalPago devuelto, ingresos brutos "MontoRetPracticada" de la última fila, IVA
//     TotalRIVA();
//  3. grabada la aplicación, GrabarGanancias y GrabarIngBrutos con su id (dentro de la misma
//     transacción si la tiene abierta; si después la deshace, los renglones se vuelven a
//     calcular en un objeto nuevo).
//
// Los renglones quedan pendientes en el objeto hasta que se graban. Cada CalcularGanancias
// conserva la fila del mes ya ligada a una aplicación y descarta las demás; cada
// CalcularIngBrutos descarta todas; CalcularIVA agrega a las anteriores (getRetencionIVA las
// vacía) y esta clase nunca las graba. Un conjunto que no se abrió con su get falla al usarlo.
//
// Los comprobantes aplicados (`rs`) traen NroComprob, Fecha, Debe, Haber y Gravado, como los
// renglones de AplicacionesPagoDetalle. Todo importe es Importe; las retenciones se redondean al
// centavo con las mitades al centavo par, los demás importes de las filas a los decimales de su
// columna.
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>

class clsRetenciones {
public:
    clsRetenciones();
    ~clsRetenciones();
    clsRetenciones(const clsRetenciones&) = delete;
    clsRetenciones& operator=(const clsRetenciones&) = delete;

    /// Fecha del pago: elige el mes de getRetencionGanancias y fecha cada fila que se escribe.
    QDate fpago;

    /// Conjunto de ganancias = la última fila de la parte en el mes de `fpago` (o ninguna); editable.
    Recordset getRetencionGanancias(qint64 lngClienteid);
    /// Filas de ganancias de la parte con `fpago` entre las dos fechas (incluidas), en orden de clave.
    Recordset getRetencionGananciasConsulta(qint64 lngClienteid, const QDate& dteDesde, const QDate& dtehasta);
    /// Lo mismo sobre las retenciones de ingresos brutos.
    Recordset getRetencionIngBrutosConsulta(qint64 lngClienteid, const QDate& dteDesde, const QDate& dtehasta);
    /// Conjunto de ingresos brutos vacío y editable.
    void getRetencionIngBrutos();
    /// Conjunto de IVA vacío y editable.
    Recordset getRetencionIVA();

    /// Retención de ganancias del pago. `sngRetTotalPago` vuelve con lo retenido en este pago;
    /// `blnNoBase` vuelve en true para una parte no inscripta. Devuelve el conjunto de ganancias
    /// en su última fila. Sin comprobantes aplicados es un error.
    Recordset CalcularGanancias(Recordset& rs, int intRGRegimenId, bool blnInscripto, qint64 lngClienteid,
                                Importe& sngRetTotalPago, int cantperiodos, bool& blnNoBase);
    /// Retención de ingresos brutos: una fila por comprobante que llega al mínimo de la condición;
    /// la última lleva el total retenido y la suma de las bases. Ordena `rs` por Fecha y Haber.
    Recordset CalcularIngBrutos(Recordset& rs, int intInscripto, bool blnConvenio, qint64 lngClienteid,
                                const Importe& sngBaseRetencion, int cantperiodos, bool blnNoBase);
    /// Retención de IVA: una fila por comprobante, al 8 % con `intInscripto` distinto de 0 y al
    /// 10,5 % si no. Devuelve el conjunto en su primera fila; sin comprobantes no agrega nada y
    /// devuelve Nothing.
    Recordset CalcularIVA(Recordset& rs, int intInscripto, qint64 lngClienteid, const Importe& sngBaseRetencion);
    /// Suma de RIVA de las filas que agregó el último CalcularIVA: la retención de IVA del pago.
    Importe TotalRIVA() const { return totalRIVA_; }

    /// Columna de la fila actual de cada conjunto; Null antes de la primera o después de la última.
    QVariant CamposGanancias(const QString& strCampoNombre);
    QVariant CamposIngBrutos(const QString& strCampoNombre);
    QVariant CamposIVA(const QString& strCampoNombre);
    /// Escribe la columna de la fila actual según su tipo (número, texto recortado y cortado al
    /// tamaño de la columna, NOMBRE en mayúsculas, el resto tal cual); sin fila actual, nada.
    void SetCamposGanancias(const QString& strCampoNombre, const QVariant& vntcampovalor);
    void SetCamposIngBrutos(const QString& strCampoNombre, const QVariant& vntcampovalor);
    void SetCamposIVA(const QString& strCampoNombre, const QVariant& vntcampovalor);

    /// Mueve un conjunto (`intRs` 1 ganancias, 2 ingresos brutos, 3 IVA): `intMovimiento` 0 primera,
    /// 1 siguiente, -1 anterior, 2 última. Nada en un conjunto vacío ni con otros valores.
    void Move(int intRs, int intMovimiento);

    /// Graban los renglones pendientes (altas y bajas) con la aplicación en la fila actual. Sin
    /// filas no hacen nada. Se unen a la transacción del llamador o abren una; ante una falla la
    /// deshacen y los renglones quedan pendientes. GrabarIngBrutos numera además el certificado
    /// de la fila ligada dentro de su serie (prefijo1, prefijo2, prefijo3).
    void GrabarGanancias(qint64 lngAplicacionPagoId);
    void GrabarIngBrutos(qint64 lngAplicacionPagoId);

    // Archivos de las retenciones para la AFIP y la provincia: GenerarArchivoSICORE,
    // GenerarArchivoIngBrutosOld, GenerarArchivoIngBrutos, GenerarArchivoIngBrutosFOX.

    /// Régimen de ganancias que se usa cuando el pedido no existe.
    static constexpr int RegimenPorOmision = 78;
    /// Régimen cuyo gravado es el 6 % del gravado de cada comprobante.
    static constexpr int RegimenSeisPorCiento = 1028;
    /// Código de régimen cuyos pagos no se acumulan en el mes.
    static constexpr int CodigoSinAcumular = 99;
    /// Porcentaje de ganancias que indica que la escala da la alícuota.
    static constexpr int PorcentajeEscala = 999;
    /// Condición de ingresos brutos que descuenta su mínimo del importe.
    static constexpr int CondicionDescuentaBase = 5;

private:
    class Conjunto;
    void Grabar(Conjunto& c, qint64 lngAplicacionPagoId, bool numerarCertificado, const QString& rutina);

    std::unique_ptr<Conjunto> ganancias_;
    std::unique_ptr<Conjunto> ingBrutos_;
    std::unique_ptr<Conjunto> iva_;
    Importe totalRIVA_;

public:
    // ---- Archivos para la AFIP y la provincia (clsRetenciones_archivos.cpp)
    /// "SICGAN1.TXT" (una línea de 145 por retención de ganancias con certificado y aplicación,
    /// `fpago` entre las dos fechas incluidas) y "SICGAN2.TXT" (la parte retenida), reemplazados
    /// juntos. Sin filas: "No existen registros para exportar", no escribe nada y devuelve false. Una
    /// parte sin CUIT lo avisa y no escribe nada: devuelve false (también si se canceló).
    bool GenerarArchivoSICORE(const QDate& dteDesde, const QDate& dtehasta, const QString& strArchivo1,
                              const QString& strArchivo2);
    /// "Padron.txt" y "RetDGR.txt" en `strRuta` de las retenciones de ingresos brutos con certificado
    /// cuyo comprobante de caja es del período. `lngNroRetencion` distinto de 0 numera los
    /// certificados desde él y vuelve con el siguiente.
    void GenerarArchivoIngBrutos(const QDate& dteDesde, const QDate& dtehasta, qint64& lngNroRetencion, const QString& strRuta);
    /// Llena de nuevo la tabla m844caj de `strRuta` con las retenciones de ingresos brutos del
    /// período (una tabla nueva con la misma estructura que reemplaza a la anterior solo completa).
    void GenerarArchivoIngBrutosOld(const QDate& dteDesde, const QDate& dtehasta, const QDate& dteAcreditacion, int intquincena,
                                    const QDate& dtefecpag, const QString& strRuta);
    /// "Padron.txt" y "RetDGR.txt" en `strRuta` desde la tabla m844 de la carpeta de
    /// OpcionRetIBTablasFox (la quincena de las fechas), numerando desde `lngNroRetencion`.
    void GenerarArchivoIngBrutosFOX(const QDate& dteDesde, const QDate& dtehasta, qint64& lngNroRetencion, const QString& strRuta);
};

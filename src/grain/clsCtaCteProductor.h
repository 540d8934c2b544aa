#pragma once
// clsCtaCteProductor: la clase de registro de la cuenta de granos de los productores
// (CtaCteProductores) y el lugar de toda lectura sobre ella: fichas, subcuentas, saldos,
// conciliación y requerimientos. Cada renglón es un movimiento de kilos de un productor (Debe los
// entrados, Haber los salidos); la especie y la cosecha son las de su documento de origen, y todo
// saldo sale de la regla de SaldoProductores (grain/SaldoProductores.h).
//
// El programa solo escribe renglones de clase 1 (una carta de porte), con la grabación de la carta:
//
//   basConexiones::Transaccion t;                   // la de la carta de porte
//   clsCtaCteProductor p;
//   p.GrabarMovimiento({productor, 1, 345, emision, bruto, tara, neto, mermas, kilos, cartaPorteId});
//   p.GrabarSubCuenta({productor, 1, 345, emision, kilos, cartaPorteId});   // con InstCartaPorteReemplazo
//   t.Commit();
//
// Los miembros se declaran acá en el orden de la interfaz de la clase; la implementación, en un
// archivo por asunto:
//   clsCtaCteProductor.cpp          la fila (plantilla), los renglones de una carta de porte, las
//                                   búsquedas de productores y las listas de los combos
//   clsCtaCteProductorFichas.cpp       GetFichaProductor, GetFichaProductorConsulta,
//                                      GetFichaProductorConsultaTodos, GetFichaProductorTodos y el
//                                      armado de la ficha (ArmarFicha; reporte 611)
//   clsCtaCteProductorSubCuentas.cpp   GetFichaTransferencias, GetFichaTransferenciaConsulta,
//                                      GetSaldoTransferencias, getUNsaldoSC (reportes 620 y 614)
//   clsCtaCteProductorConciliacion.cpp GetConciliacionCereal, GetConciliacionCerealTodos (621 y 634)
//   clsCtaCteProductorSaldos.cpp       GetSaldoProductor, getUNsaldo, GetRequerimiento (6140 y 632)
//   clsCtaCteProductorComandos.cpp     las palabras de la caja de comandos de todos ellos
//
// Opciones de la instalación que leen (apagadas por omisión):
//   InstFichaCalidad         las fichas muestran la calidad de la descarga en lugar de la liquidación
//                            y los saldos y la conciliación van por nombre o por subcuenta
//   InstCartaPorteReemplazo  la cuenta 1001 lleva "-" delante de la especie en los saldos y la
//                            conciliación por productor
#include "core/abm/clsRegistro.h"
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>

class clsCtaCteProductor : public clsRegistro {
public:
    clsCtaCteProductor();

    /// El movimiento de un productor por una carta de porte (clase 1), con los pesos de la descarga.
    struct Movimiento {
        qint64 productorId = 0;
        qint64 prefijo = 0;
        qint64 nro = 0;
        QDate fecha;                 // la emisión de la carta
        Importe bruto, tara, neto, mermas;
        Importe debe;                // los kilos netos aplicados al productor
        qint64 cartaPorteId = 0;     // IdTablaOrigen
    };
    /// El renglón de la subcuenta propia del productor (SubCtaId nulo) por una carta de porte.
    struct MovimientoSubCuenta {
        qint64 productorId = 0;
        qint64 prefijo = 0;
        qint64 nro = 0;
        QDate fecha;
        Importe debe;
        qint64 cartaPorteId = 0;
    };

    // ---- la fila (clsCtaCteProductor.cpp)

    // Campos (get y let), Agregar ("SELECT * FROM CtaCteProductores WHERE 1 = 0" y una fila nueva),
    // grabar (la fila en su propia transacción), Borrar (borrado = 1), Buscar, MoveFirst, MoveLast,
    // MoveNext, MovePrevious, GetStructure, GetByKey y Move: la plantilla sobre CtaCteProductores.

    /// El movimiento de clase 1 de una carta de porte, en la transacción abierta de quien graba la
    /// carta (sin una abierta es un error, antes de escribir nada). Devuelve su CtaCteProductorId, el
    /// que le dio la base a ese renglón. Una falla deshace la transacción entera y llega a quien llama:
    /// un error de negocio con su número, su origen y su texto; cualquier otro con
    /// " | clsCtaCteProductor.GrabarMovimiento" en el origen.
    qint64 GrabarMovimiento(const Movimiento& m);
    /// El renglón de clase 1 de la carta en la subcuenta propia del productor (CtaCteSubCta, sin
    /// clave), en la misma transacción y con las mismas reglas.
    void GrabarSubCuenta(const MovimientoSubCuenta& m);

    // Find: la plantilla con la búsqueda de camiones de las partes ("Camiones"); el id elegido va a
    // GetByKey de la cuenta de productores (la cuenta queda abierta en ese registro).

    /// "Productores": las partes que tienen renglones como productor o como contraparte (cada una
    /// una vez), por nombre; los tres cuadros reciben el id, el nombre y el número de cuenta. No
    /// cambia la fila cargada.
    void FindProductor(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strBuscar = QString());
    /// La misma búsqueda por número de cuenta.
    void FindCodProductor(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strBuscar = QString());

    // CampoNombre, campoid, rsEOF, Parametro, PosicionarTxt: la plantilla.
    QString ModuloName() const override { return QStringLiteral("clsCtaCteProductor"); }
    QString TablaName() const override { return QStringLiteral("CtaCteProductores"); }

    // ---- fichas (clsCtaCteProductorFichas.cpp)

    /// La ficha de una especie (y cosecha, vacía = todas): reporte 611 con los movimientos del
    /// período, el saldo anterior como columna (SaldoAnt) y el saldo corrido (Saldo); se imprime
    /// aunque no haya movimientos.
    bool GetFichaProductor(const QDate& dteDesde, const QDate& dtehasta, qint64 lngproductorid, int intcerealid, const QString& strCosecha);
    /// La misma ficha para una pantalla (solo lectura, por fecha) con las columnas de la consulta y el
    /// saldo anterior como SaldoAnt; sin movimientos, una fila "SIN MOVIMIENTOS" con el saldo anterior.
    Recordset GetFichaProductorConsulta(const QDate& dteDesde, const QDate& dtehasta, qint64 lngproductorid, int intcerealid,
                                        const QString& strCosecha);

    /// Los productores con renglones en la cuenta (ClienteId, Nombre; una vez cada uno, por nombre).
    Recordset GetProductores();
    /// Los corredores de los contratos (la lista de la cuenta de kilos).
    Recordset getCorredores();

    // ---- saldos (clsCtaCteProductorSaldos.cpp)

    /// El saldo de cada productor en la especie (y cosecha) hasta `dtehasta` inclusive, solo los que no
    /// son 0: con `NoImprime` la lista vuelve en `rssaldo` (también vacía) y no se muestra nada; si
    /// no, reporte 6140 (vista previa, fldDesde612 y FldCosecha) o "No hay registros para mostrar".
    /// Columnas: NroCtacte, Cliente, Cuit, CodCereal, Cereal, SALDO.
    bool GetSaldoProductor(const QDate& dtehasta, qint64 lngproductorid, int intcerealid, const QString& strCosecha, Recordset* rssaldo,
                           bool NoImprime);

    // ---- subcuentas (clsCtaCteProductorSubCuentas.cpp)

    /// La ficha de una subcuenta (0 = la propia del productor): reporte 620 con los remitos, boletos
    /// y retiros del período (no las transferencias entre subcuentas) y el saldo anterior; sin
    /// movimientos, una fila "SIN MOVIMIENTOS".
    bool GetFichaTransferencias(const QDate& dteDesde, const QDate& dtehasta, qint64 lngproductorid, qint64 lngSubCtaId, int intcerealid,
                                const QString& strCosecha);
    /// La ficha de la subcuenta para una pantalla (solo lectura, por fecha), con las transferencias
    /// entre subcuentas y " P/A" en los remitos sin kilos.
    Recordset GetFichaTransferenciaConsulta(const QDate& dteDesde, const QDate& dtehasta, qint64 lngproductorid, qint64 lngSubCtaId,
                                            int intcerealid, const QString& strCosecha);
    /// El saldo de cada subcuenta de los productores con movimientos de subcuentas en la especie,
    /// hasta `dtehasta` inclusive (también los que dan 0): reporte 614, o "No hay registros para
    /// mostrar". El productor no se usa.
    bool GetSaldoTransferencias(const QDate& dtehasta, qint64 lngproductorid, int intcerealid, const QString& strCosecha);

    // ---- conciliación (clsCtaCteProductorConciliacion.cpp)

    /// La conciliación de granos por especie y productor (cuentas entre `lngClienteId1` y
    /// `lngClienteId2`; especie 0 = todas las de cartas con productor): reporte 621.
    bool GetConciliacionCereal(const QDate& dteDesde, const QDate& dtehasta, int intcerealid, const QString& strCosecha,
                               qint64 lngClienteId1, qint64 lngClienteId2);
    /// La misma conciliación sumada por especie sobre todos los productores: reporte 634.
    bool GetConciliacionCerealTodos(const QDate& dteDesde, const QDate& dtehasta, int intcerealid, const QString& strCosecha,
                                    qint64 lngClienteId1, qint64 lngClienteId2);

    // ---- fichas (clsCtaCteProductorFichas.cpp)

    /// Las fichas de todas las especies y cosechas del productor (o de la especie y la cosecha
    /// dadas) para una pantalla: saldo anterior, movimientos con el saldo corrido, saldo actual, los
    /// saldos de certificados con la diferencia (`blnconcerti`), el total de la especie y una fila de
    /// asteriscos entre par y par. Sin nada, vacía.
    Recordset GetFichaProductorConsultaTodos(const QDate& dteDesde, const QDate& dtehasta, qint64 lngproductorid, int intcerealid,
                                             const QString& strCosecha, bool blnconcerti);
    /// Las mismas fichas impresas (reporte 611), con el resumen por especie y cosecha y el total de la
    /// especie; con `blnResumen` solo el resumen. Sin nada, "No existen registros" (false).
    bool GetFichaProductorTodos(const QDate& dteDesde, const QDate& dtehasta, qint64 lngproductorid, int intcerealid,
                                const QString& strCosecha, bool blnconcerti, bool blnResumen);

    // ---- saldos (clsCtaCteProductorSaldos.cpp)

    /// El saldo de un productor en la especie (y cosecha) hasta `DteFecha` inclusive; 0 sin renglones.
    Importe getUNsaldo(qint64 lngproductorid, int intCereal, const QString& strCosecha, const QDate& DteFecha);

    // ---- subcuentas (clsCtaCteProductorSubCuentas.cpp)

    /// El saldo de una subcuenta (0 = la propia) en la especie (y cosecha) antes de `DteFecha`.
    Importe getUNsaldoSC(qint64 lngproductorid, qint64 lngSubCtaId, int intCereal, const QString& strCosecha, const QDate& DteFecha);

    // ---- saldos (clsCtaCteProductorSaldos.cpp)

    /// El requerimiento de información: por cada especie de las cartas, el saldo de cada productor a
    /// la fecha con su CUIT y el de la institución sin guiones; reporte 632 (nada si no hay filas).
    /// El segundo argumento no se usa.
    bool GetRequerimiento(const QDate& dtehasta, bool blnborrabase = false);

    // ---- el armado de las fichas (clsCtaCteProductorFichas.cpp)

    /// Un movimiento de la ficha, ya con sus textos armados.
    struct MovimientoFicha {
        QString nroCtaCte, cliente;
        QString k, tipo, nro, nroCert;
        QDate fecha;
        Importe debe, haber;
        QVariant neto, mermas;
        QVariant valores[7];          // Pizarra, Flete, GsAdmin, Comision, Precio, IVACBU, Pago (o la calidad)
        QString nroCtaCteRecibe, clienteRecibe, idTablaOrigen;
    };
    /// Una especie y cosecha del productor con su saldo anterior y sus movimientos del período.
    struct ParFicha {
        int especie = 0;
        QString cereal, cosecha;
        Importe saldoAnterior;
        std::vector<MovimientoFicha> movimientos;
    };
    /// Un saldo de certificados del productor (rótulo "Saldo C1116A" o "Saldo C1116RT").
    struct CertificadoFicha {
        QString rotulo;
        int especie = 0;
        QString cosecha;
        Importe saldo;
    };
    enum class FormaFicha { Impresa, Consulta };
    /// Arma las filas de la ficha de todas las especies (la impresa del 611 o la de la pantalla) a
    /// partir de los pares ya leídos; `calidad` elige los títulos de los valores de la consulta.
    static Recordset ArmarFicha(FormaFicha forma, const QString& nroCtaCte, const QString& cliente, const std::vector<ParFicha>& pares,
                                const std::vector<CertificadoFicha>& certificados, bool conCertificados, bool resumen,
                                const QDate& dteDesde, bool calidad);
    /// Un número como lo escribe el texto de la diferencia: blanco delante si no es negativo, "-" si
    /// lo es, punto decimal, sin separador de miles ni ceros decimales de más (" 200", "-12.5").
    static QString NumeroLlano(const Importe& v);

private:
    /// Qué ficha lee los movimientos: la impresa de todas las especies, la de la pantalla, o la de una
    /// especie (impresa o de pantalla).
    enum class VarianteFicha { Todos, ConsultaTodos, Una, UnaConsulta };
    /// Los pares (especie, cosecha) del productor con su saldo anterior y sus movimientos del período,
    /// leídos en tres consultas (pares, saldos, movimientos) para todos los pares juntos.
    static std::vector<ParFicha> LeerPares(VarianteFicha variante, const QDate& dteDesde, const QDate& dtehasta, qint64 productor,
                                           int especie, const QString& cosecha);
    /// Los movimientos del período de una especie (y cosecha) o de todas, agrupados por par.
    static std::vector<ParFicha> LeerMovimientos(VarianteFicha variante, const QDate& dteDesde, const QDate& dtehasta, qint64 productor,
                                                 int especie, const QString& cosecha);
    void BuscarProductor(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strBuscar, bool porCuenta);
};

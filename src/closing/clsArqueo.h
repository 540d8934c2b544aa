#pragma once
// Arqueo de caja sin ventanas: lo que la caja del cajero debería tener según el diario (el saldo
// que arrastran los arqueos anteriores, las ventas en efectivo, los cobros y los pagos de la
// cuenta de caja que ningún arqueo cubrió todavía, y los valores cobrados), con el detalle de cada
// renglón, y la grabación de un arqueo: el asiento (en la base de la empresa y, con segunda caja,
// en la de "Central2"), la fila de ArqueoCaja, los contadores del usuario y las marcas
// Asientos.ArqueoId que hacen que el próximo arqueo empiece desde este.
//
// Renglones propios: los de la sección del prefijo del usuario (NroAsiento / 1000000 = prefijo),
// elegidos por un rango de NroAsiento. Un renglón está cubierto cuando su ArqueoId es mayor que 0.
//
//   clsArqueo a;
//   a.CuentaCaja = 4; a.Prefijo = 30; a.Planilla = 0; a.Base2 = QString();
//   SaldoArqueo s = a.CalcularSaldo(true);
//   qint64 id = a.Grabar(datos);          // dentro de su propia transacción
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

/// Lo de una caja (la de la empresa o la segunda): el saldo arrastrado y lo del período.
struct CajaArqueo {
    Importe inicial;
    Importe actual;
    Importe Total() const { return (inicial + actual).Centavos(); }
};

/// Una cuenta de valores cobrados (bancos y valores a depositar) con su saldo sin arquear.
struct ValorArqueo {
    QString nombre;
    QString codigo;
    Importe saldo;
};

/// Las cifras esperadas de la caja.
struct SaldoArqueo {
    Importe inicial;   // saldo arrastrado de los arqueos anteriores
    Importe ventas;    // ventas en efectivo (renglones propios, por su neto)
    Importe cobros;    // cobros por caja (debe de los renglones de otras secciones)
    Importe pagos;     // pagos por caja y retiros (menos el haber de los renglones de otras secciones)
    CajaArqueo caja1, caja2;
    std::vector<ValorArqueo> valores;
    Importe totalValores;
    Recordset detalle;   // FORMA, CONCEPTO, NOTAEXPL, CLIENTE, NROCTACTE, FECHA, INGRESO, EGRESO, IMPORTE
    /// Saldo de caja: la suma de las cuatro cifras, en centavos.
    Importe Saldo() const { return (inicial + ventas + cobros + pagos).Centavos(); }
};

/// Una cuenta del plan leída por id (las de los ítems 12, 25, 28 y 31 del usuario).
struct CuentaArqueo {
    qint64 id = 0;
    QString codigo;
    QString nombre;
    bool Existe() const { return id != 0; }
};

/// El reparto del retiro y de la diferencia entre las dos cajas.
struct RepartoArqueo {
    Importe saldo1, retiro1, diferencia1;
    Importe saldo2, retiro2, diferencia2;
};

/// Todo lo que la grabación toma de la pantalla.
struct DatosArqueo {
    qint64 usuarioId = 0;
    QString usuario;             // nombre del usuario, para el concepto
    QString prefijo;             // ítem 29 tal como está
    qint64 nro = 0;              // número del arqueo (el contador o la planilla)
    QDate fecha;
    qint64 planilla = 0;         // 0 fuera del modo de planillas de turno
    qint64 responsableId = 0;
    QString observacion;
    CuentaArqueo caja, diferencia, retiro;
    Importe retiro1, diferencia1, retiro2, diferencia2;
    Importe totalCaja, cambioCaja, retiroCaja;
    Importe inicial, ventas, cobros, pagos, saldo, arqueo, dif;   // filas 1 a 7 de la grilla
    std::array<qint64, 14> piezas{};
};

class clsArqueo {
public:
    // Lo que elige las líneas: la cuenta de caja (ítem 31), el prefijo de la sección del usuario
    // (ítem 29), la planilla de turno (0 = sin planilla), la base de la segunda caja ("Central2",
    // vacía = sin segunda caja), su base de seguridad ("Sistemas2") y la cuenta de valores a
    // depositar de la empresa.
    qint64 CuentaCaja = 0;
    QString Prefijo;
    qint64 Planilla = 0;
    QString Base2;
    QString Sistemas2;
    qint64 CuentaValores = 0;

    /// Las cifras esperadas; con `conDetalle`, además los renglones del detalle.
    SaldoArqueo CalcularSaldo(bool conDetalle) const;
    /// Los nombres de las cifras (filas 1 a 4) que cambiaron respecto de las de la pantalla,
    /// comparadas con dos decimales: "Saldo Inicial", "Saldo Actual", "Cobros por Caja",
    /// "Pagos y/o retiros de caja".
    QStringList Cambios(const SaldoArqueo& pantalla) const;

    /// Graba el arqueo en una transacción: los dos asientos, la fila de ArqueoCaja, los contadores y
    /// las marcas. Devuelve el id del arqueo. Una falla deshace todo y sale como ErrorErp.
    qint64 Grabar(const DatosArqueo& d) const;

    /// Reparte el retiro `r` y la diferencia `d` entre la caja 1 (total `t1`) y la segunda (total
    /// `t2`): la segunda da primero lo que tiene; el saldo negativo de la caja 1 pasa a la segunda.
    static RepartoArqueo Repartir(const Importe& t1, const Importe& t2, const Importe& r, const Importe& d);
    /// Lee una cuenta del plan por el id guardado en una opción (texto); sin fila, id 0.
    static CuentaArqueo LeerCuenta(const QString& id);
    /// El rango [desde, hasta) de NroAsiento de la sección del prefijo dado (vacío o no numérico: 0).
    static std::pair<qint64, qint64> RangoSeccion(const QString& prefijo);
    /// El número de asiento de un arqueo: el prefijo seguido del contador en seis cifras.
    static qint64 NumeroAsiento(const QString& prefijo, qint64 contador);
    /// Concepto de los renglones del asiento: "ARQUEO CAJA (usuario) N° nro - dd/MM/yyyy".
    static QString Concepto(const QString& usuario, qint64 nro, const QDate& fecha);
    /// Registra una base de la segunda caja con su clase de esquema; vacía no registra nada.
    static void RegistrarBaseSegunda(const QString& base, const QString& clase);

    /// Detalle vacío con sus columnas.
    static Recordset DetalleVacio();
    /// Agrega un renglón al detalle; INGRESO y EGRESO salen del signo del importe.
    static void AgregarDetalle(Recordset& detalle, const QString& forma, const QString& concepto, const QString& notaExpl,
                               const QString& cliente, const QString& nroCtaCte, const QVariant& fecha, const Importe& importe);

    /// Valores de las catorce piezas, en el orden de mon05 a bill1000.
    static const std::array<Importe, 14>& ValoresPiezas();
    /// Nombres de las columnas de ArqueoCaja de las catorce piezas.
    static const std::array<const char*, 14>& ColumnasPiezas();
};

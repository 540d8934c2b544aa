#pragma once
// Por dónde Recordset::UpdateBatch manda las filas pendientes a la base. La capa de conexiones
// (basConexiones) es el grabador del programa y se instala al cargarse el núcleo; así el
// recordset no conoce a las conexiones.
class Recordset;

class GrabadorLote {
public:
    virtual ~GrabadorLote() = default;
    /// Graba las altas, cambios y bajas pendientes de `rs` en la transacción abierta.
    virtual void GrabarLote(Recordset& rs) = 0;

    static void Instalar(GrabadorLote* grabador);
    /// El instalado; nullptr si no hay ninguno.
    static GrabadorLote* Actual();
};

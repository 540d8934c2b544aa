// Proceso hijo de las pruebas de concurrencia (se completa con el acceso a datos).
int main() { return 0; }

/* Walks a linked list whose nodes lie in a shuffled order in one array, so every step jumps:
   what following pointers does to the caches. */
#define N 1024

struct nodo {
    struct nodo* siguiente;
    long valor;
};

static struct nodo nodos[N];
static int orden[N];

int main(void) {
    unsigned semilla = 1;
    for (int i = 0; i < N; ++i) orden[i] = i;
    for (int i = N - 1; i > 0; --i) {
        semilla = semilla * 1103515245u + 12345u;
        const int j = (int)((semilla >> 16) % (unsigned)(i + 1));
        const int t = orden[i];
        orden[i] = orden[j];
        orden[j] = t;
    }
    for (int i = 0; i + 1 < N; ++i) nodos[orden[i]].siguiente = &nodos[orden[i + 1]];
    for (int i = 0; i < N; ++i) nodos[i].valor = i;
    volatile long suma = 0;
    for (int vuelta = 0; vuelta < 4; ++vuelta)
        for (struct nodo* p = &nodos[orden[0]]; p != 0; p = p->siguiente) suma += p->valor;
    return suma == 0;
}

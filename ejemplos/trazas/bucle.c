/* Sums an array of ints three times over: a sequential walk the caches see again and again. */
#define N 2048

static int arreglo[N];

int main(void) {
    volatile int suma = 0;
    for (int i = 0; i < N; ++i) arreglo[i] = i;
    for (int vuelta = 0; vuelta < 3; ++vuelta)
        for (int i = 0; i < N; ++i) suma += arreglo[i];
    return suma == 0;
}

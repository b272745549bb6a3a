/* C = A * B for N x N doubles, in the loop order given as the first argument: "ijk" walks B by
   columns (a stride of a whole row per step), "ikj" walks every matrix by rows. */
#include <string.h>

#define N 24

static double a[N][N], b[N][N], c[N][N];

int main(int argc, char** argv) {
    const int porFilas = argc > 1 && strcmp(argv[1], "ikj") == 0;
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) {
            a[i][j] = i + j;
            b[i][j] = i - j;
        }
    if (porFilas) {
        for (int i = 0; i < N; ++i)
            for (int k = 0; k < N; ++k)
                for (int j = 0; j < N; ++j) c[i][j] += a[i][k] * b[k][j];
    } else {
        for (int i = 0; i < N; ++i)
            for (int j = 0; j < N; ++j)
                for (int k = 0; k < N; ++k) c[i][j] += a[i][k] * b[k][j];
    }
    return c[N - 1][N - 1] == 0.0;
}

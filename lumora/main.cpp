// The wave-mechanics program: creates the application and its windows in their order.
#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return 0;
}

// Argument and result types of the fletching operations.
// eslint-disable-next-line @typescript-eslint/no-empty-object-type
export interface FletchingOperations {}

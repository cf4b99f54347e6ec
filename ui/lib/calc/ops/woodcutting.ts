// Argument and result types of the woodcutting operations.
// eslint-disable-next-line @typescript-eslint/no-empty-object-type
export interface WoodcuttingOperations {}
